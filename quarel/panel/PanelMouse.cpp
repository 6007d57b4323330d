/*
 * Maps a panel point to an input switch or a double-click target by walking the painter's
 * geometry. The CPU's own points come first, then each slot that PanelLayout::Slots places, with
 * module points shifted by the slot's lamp column and paint offset. Byte numbers come from each
 * slot's Before counters, so a module's switch reports the byte counted for that module. Apply
 * turns the module dialog's answer, held in QuarelState, into a change of ModuleSlots. It drops an
 * analog module's control set through a PanelControlSets made just for that call.
 */
#include "quarel/panel/PanelMouse.h"

#include "quarel/cpu/PanelLayout.h"
#include "quarel/engine/memory/BitImage.h"
#include "quarel/panel/PanelControlSets.h"

namespace quarel::panel {

using namespace cpu;

namespace {

// Both horizontal edges count, as do the band's top and bottom rows.
bool InSwitch(int switchX, int px, int py)
{
    return px >= switchX && px <= switchX + PanelLayout::SwitchWidth && PanelMouse::InSwitchBand(py);
}

// A switch counted past input byte 15 gives no hit. SwitchAt returns on the first switch under the
// point, so such a click ends the search empty.
std::optional<SwitchBit> Hit(int byte, int bit)
{
    if (!engine::BitImage<16>::Holds(byte, bit))
        return std::nullopt;
    return SwitchBit { byte, bit };
}

} // namespace

bool PanelMouse::InSwitchBand(int py)
{
    return py >= PanelLayout::SwitchY && py <= PanelLayout::SwitchY + PanelLayout::SwitchHeight;
}

std::optional<SwitchBit> PanelMouse::SwitchAt(int cpuType, const SlotCodes& slots, int px, int py)
{
    for (const IoPoint& in : PanelLayout::CpuInputs(cpuType))
        if (InSwitch(in.SwitchX, px, py))
            return Hit(in.Byte, in.Bit);
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    for (const SlotPlace& place : PanelLayout::Slots(cpuType, slots)) {
        // An empty slot, or a module with no input bytes, has no switches to hit.
        if (!place.Module || place.Module->InputBytes == 0)
            continue;
        const int x = place.LampX + PanelLayout::ModulePaintOffset(place.Module->Kind, family22x);
        // A module switch's byte is the module's first input byte plus the point's byte. A module
        // whose Before.InputByte is 2, with a point in byte 1, reports byte 3.
        for (const IoPoint& in : PanelLayout::ModuleInputs(place.Module->Kind, family22x))
            if (InSwitch(x + in.SwitchX, px, py))
                return Hit(place.Before.InputByte + in.Byte, in.Bit);
    }
    return std::nullopt;
}

DoubleClickTarget PanelMouse::TargetAt(int cpuType, const SlotCodes& slots, int px, int py)
{
    DoubleClickTarget target;
    const CpuPanelRow* row = PanelLayout::Cpu(cpuType);
    // A CPU type with no panel row, or a point above SlotTop or below SlotBottom, gives Nothing
    // with zero counters.
    if (!row || py < PanelLayout::SlotTop || py > PanelLayout::SlotBottom)
        return target;
    const IoCounters first = CpuCatalogue::FirstCounters(cpuType);
    target.NextInputByte = first.InputByte;
    target.NextOutputByte = first.OutputByte;
    // The CPU picture runs from CpuX up to, but not including, the row's first slot x.
    if (px >= PanelLayout::CpuX && px < row->FirstSlotX) {
        target.What = DoubleClickTarget::Kind::Cpu;
        return target;
    }
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    const std::vector<SlotPlace> places = PanelLayout::Slots(cpuType, slots);
    // Each slot's counters are advanced before its hit test, so a hit carries the bytes after that
    // slot. A point past every slot keeps the counters after the last one.
    for (const SlotPlace& place : places) {
        const IoCounters after = CpuCatalogue::Advanced(place.Before, place.Module);
        target.NextInputByte = after.InputByte;
        target.NextOutputByte = after.OutputByte;
        const int width = place.Module ? PanelLayout::Module(place.Module->Kind, family22x).Width
                                       : PanelLayout::EmptySlot(family22x).Width;
        // Both edges of a slot are included; the first slot in order that holds the point wins.
        if (px < place.X || px > place.X + width)
            continue;
        target.Slot = place.Slot;
        // The slot before is read by its slot number, so slot 0 never counts as a gap. A slot
        // whose left neighbour is empty reports MissingPredecessor instead of Slot.
        const bool gap = place.Slot > 0 && !places[static_cast<std::size_t>(place.Slot) - 1].Module;
        target.What = gap ? DoubleClickTarget::Kind::MissingPredecessor : DoubleClickTarget::Kind::Slot;
        return target;
    }
    return target;
}

ModuleChange PanelMouse::Apply(
    engine::PlcState& plc, state::QuarelState& quarel, PanelControls& controls, int slot)
{
    const int cpuType = plc.CpuType;
    const int choice = quarel.ModuleDialogResult;
    const ModuleType* current = CpuCatalogue::ModuleOn(cpuType, quarel.ModuleSlots.Get(slot));
    // -1 asks to empty the slot. Only the last module of the chain may go: a module in the next
    // used slot refuses with LaterModulesExist.
    if (choice == -1) {
        const int next = slot + 1;
        if (next < CpuCatalogue::UsedSlots(cpuType)
            && CpuCatalogue::ModuleOn(cpuType, quarel.ModuleSlots.Get(next)))
            return ModuleChange::LaterModulesExist;
        // With RemovedModuleIsAnalog at 1, the highest control set of the slot's module class goes
        // as well. The slot is cleared in both branches.
        if (quarel.RemovedModuleIsAnalog == 1) {
            if (current)
                PanelControlSets(quarel, controls).RemoveHighestSet(plc, *current);
        } else {
            quarel.ModuleDialogResult = 0;
        }
        quarel.ModuleSlots.Set(slot, 0);
        return ModuleChange::Changed;
    }
    const ModuleType* chosen = CpuCatalogue::ModuleOn(cpuType, choice);
    // A code naming no module, or a slot that is already filled, changes nothing.
    if (!chosen || current)
        return ModuleChange::None;
    if (chosen->IsAnalog()) {
        // At most four analog modules are allowed, matching the four control sets: with four in
        // place, a fifth is refused.
        if (CpuCatalogue::AnalogModuleCount(cpuType, quarel.ModuleSlots) >= 4)
            return ModuleChange::None;
    } else if (quarel.NextInputByte > 8 || quarel.NextOutputByte > 8) {
        return ModuleChange::None;
    }
    quarel.ModuleSlots.Set(slot, choice);
    return ModuleChange::Changed;
}

} // namespace quarel::panel
