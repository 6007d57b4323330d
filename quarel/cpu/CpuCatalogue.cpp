/*
 * Answers questions about the CPU models and expansion modules from two constant tables: lookups
 * by code or kind, conversion of slot codes between the two CPU families, and allocation of I/O
 * addresses across the slots. The address functions share one walk: start from FirstCounters,
 * visit slots 0 up to UsedSlots, resolve each slot code with ModuleOn and step the counters with
 * Advanced. An empty or foreign slot resolves to nothing, so it leaves the following addresses
 * unchanged. CountersBefore, AnalogInputWords and InformationRows all follow that same order.
 */
#include "quarel/cpu/CpuCatalogue.h"

#include <algorithm>
#include <cstdio>

namespace quarel::cpu {

namespace {

// One row per CPU code in the CPU type dialog's order, fields as in CpuModel; code 0 carries the
// CPU 216's texts and numbers, differing only in its combo entry.
constexpr std::array<CpuModel, 11> CpuTable { {
    { 0, "None", "CPU 216", "24 Inputs / 16 Outputs", "I0.0 / Q0.0", 3, 2, 7, 2, true },
    { 212, "CPU 212", "CPU 212", "8 Inputs / 6 Outputs", "I0.0 / Q0.0", 1, 1, 2, 1, false },
    { 214, "CPU 214", "CPU 214", "14 Inputs / 10 Outputs", "I0.0 / Q0.0", 2, 2, 7, 2, true },
    { 215, "CPU 215", "CPU 215", "14 Inputs / 10 Outputs", "I0.0 / Q0.0", 2, 2, 7, 2, true },
    { 216, "CPU 216", "CPU 216", "24 Inputs / 16 Outputs", "I0.0 / Q0.0", 3, 2, 7, 2, true },
    { 221, "CPU 221", "CPU 221", "6 Inputs / 4 Outputs", "I0.0 / Q0.0", 1, 1, 0, 1, true },
    { 222, "CPU 222", "CPU 222", "8 Inputs / 6 Outputs", "I0.0 / Q0.0", 1, 1, 2, 1, true },
    { 224, "CPU 224", "CPU 224", "14 Inputs / 10 Outputs", "I0.0 / Q0.0", 2, 2, 7, 2, true },
    { 225, "CPU 224XP", "CPU 224 XP", "14DI/10DQ/2AI/1AQ", "I0.0/Q0.0/AI0/AQ0", 2, 2, 7, 2, true },
    { 226, "CPU 226", "CPU 226", "24 Inputs / 16 Outputs", "I0.0 / Q0.0", 3, 2, 7, 2, true },
    { 227, "CPU226XM", "CPU 226 XM", "24 Inputs / 16 Outputs", "I0.0 / Q0.0", 3, 2, 7, 2, true },
} };

// Rows must stay in ModuleKind order, because Module(kind) indexes this array by the enum's value.
// No code appears twice across both families, so a slot code names one kind in one family.
constexpr std::array<ModuleType, 8> ModuleTable { {
    { ModuleKind::Em221, 1075, "EM221 (8 I)", 221, 21, "EM221 Inp. Digi.", "8 Inputs", "8 Inputs", 1, 0, 0,
        0 },
    { ModuleKind::Em222, 1068, "EM222 (8 Q)", 222, 22, "EM222 Out. Digi.", "8 Outputs", "8 Outputs", 0, 1, 0,
        0 },
    { ModuleKind::Em223x4, 1067, "EM223 (4 I /  4 Q)", 2234, 234, "EM223 I/O Digi.", "4 Inputs / 4 Outputs",
        "4 Inputs / 4 Outputs", 1, 1, 0, 0 },
    { ModuleKind::Em223x8, 1070, "EM223 (8 I /  8 Q)", 2238, 238, "EM223 I/O Digi.", "8 Inputs / 8 Outputs",
        "8 Inputs / 8 Outputs", 1, 1, 0, 0 },
    { ModuleKind::Em223x16, 1069, "EM223 (16 I / 16 Q)", 22316, 2316, "EM223 I/O Digi.",
        "16 Inputs / 16 Outputs", "16 Inputs / 16 Outputs", 2, 2, 0, 0 },
    { ModuleKind::Em231, 1071, "EM231", 231, 31, "EM231 Inp. Ana.", "3 Inputs", "4 Inputs", 0, 0, 8, 0 },
    { ModuleKind::Em232, 1076, "EM232", 232, 32, "EM232 Out. Ana.", "2 Outputs", "2 Outputs", 0, 0, 0, 4 },
    { ModuleKind::Em235, 1072, "EM235", 235, 35, "EM235 I/O Ana.", "3 Inputs / 1 Output",
        "4 Inputs / 1 Output", 0, 0, 8, 4 },
} };

// Writes up to two integers into a 64-byte buffer; snprintf truncates longer text, and a format
// with a single %d ignores b.
std::string Format(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

// Linear search by code; the pointer refers into the static table, so it stays valid for the
// program's life.
const CpuModel* CpuCatalogue::Cpu(int cpuType)
{
    for (const CpuModel& model : CpuTable)
        if (model.Code == cpuType)
            return &model;
    return nullptr;
}

const std::array<CpuModel, 11>& CpuCatalogue::Models()
{
    return CpuTable;
}

const std::array<ModuleType, 8>& CpuCatalogue::Modules()
{
    return ModuleTable;
}

// Matches only the code of the CPU's own family: on a CPU 224 the code 21 resolves to the EM221,
// while 221 resolves to nothing.
const ModuleType* CpuCatalogue::ModuleOn(int cpuType, int code)
{
    const bool family22x = Is22x(cpuType);
    for (const ModuleType& module : ModuleTable)
        if (module.CodeFor(family22x) == code)
            return &module;
    return nullptr;
}

const ModuleType* CpuCatalogue::ModuleOfCode(int code)
{
    for (const ModuleType& module : ModuleTable)
        if (module.Code21x == code || module.Code22x == code)
            return &module;
    return nullptr;
}

// kind must be one of the eight enumerators, since its value is used directly as the array index.
const ModuleType& CpuCatalogue::Module(ModuleKind kind)
{
    return ModuleTable[static_cast<std::size_t>(kind)];
}

int CpuCatalogue::UsedSlots(int cpuType)
{
    const CpuModel* model = Cpu(cpuType);
    return model ? model->Modules : 0;
}

// Finds the code in the source family and returns the same kind's code in the target family:
// Converted(221, true) finds the EM221 by its 21X code and returns 21. A code already in the
// target family, or one that is no module, comes back unchanged.
int CpuCatalogue::Converted(int code, bool to22x)
{
    for (const ModuleType& module : ModuleTable)
        if (module.CodeFor(!to22x) == code)
            return module.CodeFor(to22x);
    return code;
}

void CpuCatalogue::ConvertFamily(SlotCodes& slots, int previousCpuType, int cpuType)
{
    const bool to22x = Is22x(cpuType);
    // Within one family the codes already fit, so nothing is rewritten.
    if (Is22x(previousCpuType) == to22x)
        return;
    // Covers slots 0 to 6 whatever the new CPU uses; entry 7 of SlotCodes is left as it is.
    for (int slot = 0; slot < SlotCount; ++slot)
        slots.Set(slot, Converted(slots.Get(slot), to22x));
}

int CpuCatalogue::DigitalModuleCount(int cpuType, const SlotCodes& slots)
{
    int count = 0;
    // Slots past UsedSlots and codes of the other family are not counted, so a CPU 221, with no
    // slots, yields 0.
    for (int slot = 0; slot < UsedSlots(cpuType); ++slot)
        if (const ModuleType* module = ModuleOn(cpuType, slots.Get(slot)); module && !module->IsAnalog())
            ++count;
    return count;
}

int CpuCatalogue::AnalogModuleCount(int cpuType, const SlotCodes& slots)
{
    int count = 0;
    for (int slot = 0; slot < UsedSlots(cpuType); ++slot)
        if (const ModuleType* module = ModuleOn(cpuType, slots.Get(slot)); module && module->IsAnalog())
            ++count;
    return count;
}

IoCounters CpuCatalogue::FirstCounters(int cpuType)
{
    const CpuModel* model = Cpu(cpuType);
    if (!model)
        return {};
    // Only code 225 starts its AIW and AQW counters at 4, past the CPU's own analog words;
    // FirstCounters(225) gives {2, 2, 4, 4}.
    const int analog = cpuType == 225 ? 4 : 0;
    return { model->FirstInputByte, model->FirstOutputByte, analog, analog };
}

IoCounters CpuCatalogue::Advanced(const IoCounters& counters, const ModuleType* module)
{
    if (!module)
        return counters;
    // A null module returns the counters as they are, which is how an empty slot keeps the next
    // module's addresses; an EM235 moves AIW by 8 and AQW by 4.
    return { counters.InputByte + module->InputBytes, counters.OutputByte + module->OutputBytes,
        counters.AnalogInput + module->AiwStep, counters.AnalogOutput + module->AqwStep };
}

IoCounters CpuCatalogue::CountersBefore(int cpuType, const SlotCodes& slots, int slot)
{
    IoCounters counters = FirstCounters(cpuType);
    // A slot beyond what the CPU uses stops at UsedSlots: on a CPU 222, with 2 slots, slot 5
    // counts only slots 0 and 1. A CPU 214 with an EM223 16/16 in slot 0 gives {4, 4, 0, 0} before
    // slot 1.
    const int last = std::min(slot, UsedSlots(cpuType));
    for (int s = 0; s < last; ++s)
        counters = Advanced(counters, ModuleOn(cpuType, slots.Get(s)));
    return counters;
}

std::vector<int> CpuCatalogue::AnalogInputWords(int cpuType, const SlotCodes& slots)
{
    std::vector<int> words;
    IoCounters counters = FirstCounters(cpuType);
    // The CPU's own inputs come before the modules'.
    for (int word = 0; word < counters.AnalogInput; word += 2)
        words.push_back(word);
    // The channel count follows the CPU family, not the module: each EM231 or EM235 lists three
    // words on a 21X CPU and four on a 22X one, two bytes apart from its first AIW.
    const int channels = Is22x(cpuType) ? 4 : 3;
    for (int slot = 0; slot < UsedSlots(cpuType); ++slot) {
        const ModuleType* module = ModuleOn(cpuType, slots.Get(slot));
        if (module && module->HasAnalogInputs())
            for (int c = 0; c < channels; ++c)
                words.push_back(counters.AnalogInput + 2 * c);
        // Stepping after listing puts the next module's words past this one's. A CPU 224 XP with
        // an EM231 in slot 0 gives 0, 2, then 4, 6, 8, 10, and AnalogInput moves from 4 to 12.
        counters = Advanced(counters, module);
    }
    return words;
}

std::string CpuCatalogue::StartText(const ModuleType& module, const IoCounters& at)
{
    switch (module.Kind) {
    case ModuleKind::Em221:
        // Uses the counters from before the module: an EM223 4/4 at {2, 2, 0, 0} reads "I2.0 /
        // Q2.0".
        return Format("I%d.0", at.InputByte);
    case ModuleKind::Em222:
        return Format("Q%d.0", at.OutputByte);
    case ModuleKind::Em223x4:
    case ModuleKind::Em223x8:
    case ModuleKind::Em223x16:
        return Format("I%d.0 / Q%d.0", at.InputByte, at.OutputByte);
    case ModuleKind::Em231:
        return Format("AIW%d", at.AnalogInput);
    case ModuleKind::Em232:
        return Format("AQW%d", at.AnalogOutput);
    case ModuleKind::Em235:
        return Format("AIW%d / AQW%d", at.AnalogInput, at.AnalogOutput);
    }
    // Reached only for a value outside the enumerators, giving an empty text.
    return {};
}

std::array<InformationRow, 8> CpuCatalogue::InformationRows(int cpuType, const SlotCodes& slots)
{
    std::array<InformationRow, 8> rows;
    // An unknown CPU code leaves row 0 empty; rows for empty slots and for slots past UsedSlots
    // also stay default-empty.
    if (const CpuModel* model = Cpu(cpuType))
        rows[0] = { model->Name, model->IoText, model->StartText };
    IoCounters counters = FirstCounters(cpuType);
    const bool family22x = Is22x(cpuType);
    for (int slot = 0; slot < UsedSlots(cpuType); ++slot) {
        const ModuleType* module = ModuleOn(cpuType, slots.Get(slot));
        if (module) {
            std::string io = family22x ? module->IoText22x : module->IoText21x;
            // The dialog's rows were worded one by one.
            if (slot == 0 && module->Kind == ModuleKind::Em221)
                io = "8 Input";
            else if (slot == 0 && module->Kind == ModuleKind::Em222)
                io = "8 Output";
            else if (module->Kind == ModuleKind::Em235 && slot != 0 && slot != 2 && slot != 3)
                io += "s";
            // Row index is slot + 1 because row 0 holds the CPU. With the wording changes above,
            // an EM235 in slot 1 of a 21X CPU reads "3 Inputs / 1 Outputs".
            rows[static_cast<std::size_t>(slot) + 1] = { module->Name, io, StartText(*module, counters) };
        }
        // Runs for every slot, with a null module for an empty one so the counters stay put.
        counters = Advanced(counters, module);
    }
    return rows;
}

} // namespace quarel::cpu
