#pragma once
// The fixed pixel layout of the front panel, shared by its painter and the mouse: where each
// CPU model draws its picture, switch board, labels, potentiometers and pulse frames, where
// its switches and lamps stand, and how each module kind is laid out in its slot. Positions
// are panel pixels (one logical unit per pixel, origin at the panel's top-left corner).

#include "quarel/cpu/CpuCatalogue.h"

#include <string_view>
#include <vector>

namespace quarel::cpu {

struct CpuPanelRow {
    int Code;
    std::string_view Picture;
    std::string_view SwitchBoard;
    int BoardX; // the board stands at (BoardX, 253)
    std::string_view BitNumbers; // printed under the board
    int BitNumbersX; // at (BitNumbersX, 325)
    int TitleX; // the program's title at (TitleX, 100)
    int PotX; // P of the potentiometer frames
    bool SecondPot; // SMB 29
    int LampColumn; // the RUN (y 86) and STOP (y 103) lamps
    int FirstSlotX; // 10 + the picture's width + 1
    int StatusLabelY; // the RUN/STOP label at (10, StatusLabelY)
};

// One digital input or output: its byte (relative to the first byte of its CPU or module),
// bit, switch x (inputs only, the switch at (SwitchX, 297)) and lamp position.
struct IoPoint {
    int Byte;
    int Bit;
    int SwitchX;
    int LampX;
    int LampY;
};

struct ModulePanelRow {
    std::string_view Picture;
    int Advance; // to the next slot
    int Width; // the region a double-click hits, from the slot x
    std::vector<int> BitNumbersX; // "0  1  2 ..." rows at (x + offset, 325)
    std::string_view BitNumbers;
    int SlotNumberX; // the slot's number at (x + offset, 25)
};

// A slot as the panel walks the slots the CPU uses, from slot 0.
struct SlotPlace {
    int Slot = 0;
    const ModuleType* Module = nullptr; // nothing for an empty slot or a code the CPU does not know
    int X = 0; // where the slot is drawn
    int LampX = 0; // the lamp walk's position at this slot
    IoCounters Before; // the addresses counted up to this slot
    int AnalogInputIndex = -1; // an EM231 or EM235: which of them, from the left
    int Em232Index = -1; // an EM232: which of them, from the left
};

class PanelLayout {
public:
    static constexpr int CpuX = 10;
    static constexpr int CpuY = 10;
    static constexpr int SwitchY = 297;
    static constexpr int SwitchWidth = 15;
    static constexpr int SwitchHeight = 25;
    static constexpr int BoardY = 253;
    static constexpr int BitNumbersY = 325;
    static constexpr int TitleY = 100;
    static constexpr int RunLampY = 86;
    static constexpr int StopLampY = 103;
    static constexpr int SlotTop = 10;
    static constexpr int SlotBottom = 253;
    static constexpr int SlotNumberY = 25;

    // The row of a CPU code; nothing for a code outside the table (0 is drawn as a CPU 216).
    static const CpuPanelRow* Cpu(int cpuType);

    // The CPU's own switches and lamps in byte and bit order (bytes from 0); none for a code
    // outside the table.
    static std::vector<IoPoint> CpuInputs(int cpuType);
    static std::vector<IoPoint> CpuOutputs(int cpuType);

    // How a module of this kind is laid out in its slot on a CPU of the given family.
    static ModulePanelRow Module(ModuleKind kind, bool family22x);
    // An empty slot (or one the CPU does not know): its advance and width.
    static ModulePanelRow EmptySlot(bool family22x);

    // The slots the CPU uses, in chain order; none for a code outside the table.
    static std::vector<SlotPlace> Slots(int cpuType, const SlotCodes& slots);

    // The lamp walk over the slots starts one pixel left of the first slot.
    static int ModuleOrigin(int cpuType);
    // Where the lamp walk paints a module kind, from the walk's position X, and how far the
    // walk moves on from this slot (a module, an empty slot or a code the CPU does not know).
    static int ModulePaintOffset(ModuleKind kind, bool family22x);
    static int WalkAdvance(const ModuleType* module, bool family22x);
    // A digital module's switches and lamps, from the position the walk paints it at.
    static std::vector<IoPoint> ModuleInputs(ModuleKind kind, bool family22x);
    static std::vector<IoPoint> ModuleOutputs(ModuleKind kind, bool family22x);
};

} // namespace quarel::cpu
