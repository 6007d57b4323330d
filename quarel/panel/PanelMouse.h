#pragma once
// The mouse on the front panel: which input switch a point hits, which part of the station a
// double-click lands on, and how the module dialog's answer changes the chain of modules.
// Points are panel points (the client point plus the scroll position); the geometry is the
// painter's.

#include "quarel/cpu/CpuCatalogue.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/panel/PanelControls.h"
#include "quarel/state/QuarelState.h"

#include <optional>

namespace quarel::panel {

struct SwitchBit {
    int Byte = 0;
    int Bit = 0;
    bool operator==(const SwitchBit&) const = default;
};

struct DoubleClickTarget {
    enum class Kind {
        Nothing,
        Cpu, // the CPU picture: the CPU type dialog
        Slot, // an expansion slot: the module dialog
        MissingPredecessor, // a slot whose left neighbour is empty
    };
    Kind What = Kind::Nothing;
    int Slot = 0;
    // The first bytes free after the slot (for an empty slot, the bytes a new module takes).
    int NextInputByte = 0;
    int NextOutputByte = 0;
};

enum class ModuleChange {
    None, // nothing changes
    Changed, // a module was added or removed
    LaterModulesExist, // only the last module can be removed
};

class PanelMouse {
public:
    // The band of the switches (rows 297..322, edges included), below the CPU and the slots.
    static bool InSwitchBand(int py);
    // The switch whose rectangle (x..x+15 by 297..322, edges included) holds the point, on
    // the CPU or on a digital input module, for input bytes 0 to 15.
    static std::optional<SwitchBit> SwitchAt(int cpuType, const cpu::SlotCodes& slots, int px, int py);

    static DoubleClickTarget TargetAt(int cpuType, const cpu::SlotCodes& slots, int px, int py);

    // Applies the module dialog's Accept to slot `slot` of the CPU plc.CpuType: -1 empties it (an
    // analog module's highest control set goes with it, its ranges back to their defaults and
    // its input words 0), a module code fills an empty slot when the limits allow it; anything
    // else changes nothing.
    static ModuleChange Apply(
        engine::PlcState& plc, state::QuarelState& quarel, PanelControls& controls, int slot);
};

} // namespace quarel::panel
