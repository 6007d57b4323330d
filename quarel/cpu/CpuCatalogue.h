#pragma once
// The CPU models and expansion modules the simulator offers: what each provides, the codes
// they are stored under, how the modules in the slots take their I/O addresses, and the module
// codes of the two CPU families.
//
// A slot code counts as a module only when it is a code of the CPU's own family: every other
// value (0, -1, a code of the other family, anything a damaged file holds) is an empty slot,
// for the panel, the mouse, the dialogs and the address allocation alike.

#include "base/CheckedArray.h"

#include <array>
#include <string>
#include <vector>

namespace quarel::cpu {

enum class ModuleKind { Em221, Em222, Em223x4, Em223x8, Em223x16, Em231, Em232, Em235 };

struct CpuModel {
    int Code;
    const char* ComboText; // the CPU type dialog's entry
    const char* Name; // the CPU Information dialog's texts
    const char* IoText;
    const char* StartText;
    int FirstInputByte; // the first bytes left free for modules
    int FirstOutputByte;
    int Modules; // slots in use: 0, 2 or 7
    int Potentiometers;
    bool Clock;
};

struct ModuleType {
    ModuleKind Kind;
    int RadioId; // the module dialog's radio button
    const char* RadioText;
    int Code21x;
    int Code22x;
    const char* Name;
    const char* IoText21x;
    const char* IoText22x;
    int InputBytes;
    int OutputBytes;
    int AiwStep;
    int AqwStep;

    bool IsAnalog() const
    {
        return Kind == ModuleKind::Em231 || Kind == ModuleKind::Em232 || Kind == ModuleKind::Em235;
    }
    bool HasAnalogInputs() const { return Kind == ModuleKind::Em231 || Kind == ModuleKind::Em235; }
    int CodeFor(bool family22x) const { return family22x ? Code22x : Code21x; }
};

// The addresses counted up to a slot: input and output bytes, AIW and AQW byte addresses.
struct IoCounters {
    int InputByte = 0;
    int OutputByte = 0;
    int AnalogInput = 0;
    int AnalogOutput = 0;
    bool operator==(const IoCounters&) const = default;
};

// One row of the CPU Information dialog.
struct InformationRow {
    std::string Name;
    std::string IoText;
    std::string StartText;
    bool operator==(const InformationRow&) const = default;
};

// Slots 0..6 in chain order from the CPU, and the spare entry 7.
using SlotCodes = base::CheckedArray<int, 8>;

class CpuCatalogue {
public:
    static constexpr int SlotCount = 7;

    // The model of a code; nothing for a code outside the table.
    static const CpuModel* Cpu(int cpuType);
    // The eleven models in the CPU type dialog's order (index 0 is "None", code 0).
    static const std::array<CpuModel, 11>& Models();
    static const std::array<ModuleType, 8>& Modules();

    // Codes 221 and above are the 22X family, the others (0 and 212 to 216) the 21X family.
    static bool Is22x(int cpuType) { return cpuType >= 221; }

    // The module a slot code stands for on a CPU of the given type; nothing for an empty slot
    // or a code that is not one of the CPU's family.
    static const ModuleType* ModuleOn(int cpuType, int code);
    // The module of either family with this code.
    static const ModuleType* ModuleOfCode(int code);
    static const ModuleType& Module(ModuleKind kind);

    // Slots the CPU uses: 7, 2 (CPU 212 and 222) or 0 (CPU 221 and codes outside the table).
    static int UsedSlots(int cpuType);

    // The code of the same kind in the other family, or the code itself when it is no module.
    static int Converted(int code, bool to22x);
    // Every slot 0..6 holding a code of the old family takes the new family's code of its kind,
    // when the two CPU types lie in different families.
    static void ConvertFamily(SlotCodes& slots, int previousCpuType, int cpuType);

    // Modules of each class in the slots the CPU uses.
    static int DigitalModuleCount(int cpuType, const SlotCodes& slots);
    static int AnalogModuleCount(int cpuType, const SlotCodes& slots);

    // Where the counters start: the CPU's first module bytes; AIW and AQW at 4 on the CPU 224 XP
    // (its own AIW0, AIW2 and AQW0 come first), else 0. All 0 for a code outside the table.
    static IoCounters FirstCounters(int cpuType);
    // The counters before slot `slot` (0..7), counted over the slots the CPU uses.
    static IoCounters CountersBefore(int cpuType, const SlotCodes& slots, int slot);
    // The counters once a module passed.
    static IoCounters Advanced(const IoCounters& counters, const ModuleType* module);
    // The AIW byte addresses of the analog inputs the station offers: the CPU 224 XP's AIW0 and
    // AIW2, then the channels of each EM231 and EM235 (3 on a 21X CPU, 4 on a 22X).
    static std::vector<int> AnalogInputWords(int cpuType, const SlotCodes& slots);

    // The module's start address text ("I2.0", "I3.0 / Q2.0", "AIW0 / AQW0" ...).
    static std::string StartText(const ModuleType& module, const IoCounters& at);
    // Rows of the CPU Information dialog: the CPU, then modules 0 to 6.
    static std::array<InformationRow, 8> InformationRows(int cpuType, const SlotCodes& slots);
};

} // namespace quarel::cpu
