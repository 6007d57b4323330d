#include "quarel/engine/ProcessImage.h"

#include "quarel/engine/PlcState.h"

namespace quarel::engine {

void ProcessImage::ReadInputs(PlcState& s)
{
    const int served = ServedBytes(s.CpuType);
    const bool bitsForced = s.Forces.AnyInputBitForced();
    for (int i = 0; i < served; ++i) {
        for (int b = 0; bitsForced && b < 8; ++b) {
            // The forced state goes into the switch itself, which keeps it after the force ends.
            const int force = s.Forces.InputBit(i, b);
            if (force == ForceTable::ForcedOn)
                s.InputSwitchImage.Set(i, b, 1);
            else if (force == ForceTable::ForcedOff)
                s.InputSwitchImage.Set(i, b, 0);
        }
        s.Memory.SetCell(Area::I, i, s.InputSwitchImage.Pack(i));
        s.ProcessInputBits.CopyRow(s.InputSwitchImage, i);
    }
    for (const int i : s.Forces.Forced(ForcedArea::IB))
        s.Memory.SetCell(Area::I, i, s.Forces.Get(ForcedArea::IB, i).Value);
    // The program reads a forced analog input from the first scan on, over what the exchange or
    // the module's scroll bar put there.
    for (const int i : s.Forces.Forced(ForcedArea::AIW))
        s.Memory.SetCell(Area::AIW, i, s.Forces.Get(ForcedArea::AIW, i).Value);
}

void ProcessImage::WriteOutputs(PlcState& s)
{
    const int served = ServedBytes(s.CpuType);
    const bool bitsForced = s.Forces.AnyOutputBitForced();
    for (int i = 0; i < served; ++i) {
        for (int b = 0; bitsForced && b < 8; ++b) {
            const int force = s.Forces.OutputBit(i, b);
            if (force == ForceTable::ForcedOn)
                s.ProcessOutputBits.Set(i, b, 1);
            else if (force == ForceTable::ForcedOff)
                s.ProcessOutputBits.Set(i, b, 0);
        }
        s.Memory.SetCell(Area::Q, i, s.ProcessOutputBits.Pack(i));
        s.OutputLampImage.CopyRow(s.ProcessOutputBits, i);
    }
    const int markers = PackedMarkerBytes(s.CpuType);
    for (int i = 0; i < markers; ++i)
        s.Memory.SetCell(Area::M, i, s.MarkerBits.Pack(i));

    // Forced values go into the memory after the packing of every scan for as long as they are
    // forced, so they reach neither the bit rows nor the lamps; byte and word reads see them.
    // Only the forced entries are walked: this runs after every scan.
    const ForceTable& forces = s.Forces;
    auto apply = [&s, &forces](ForcedArea forcedArea, Area area) {
        for (const int i : forces.Forced(forcedArea))
            s.Memory.SetCell(area, i, forces.Get(forcedArea, i).Value);
    };
    apply(ForcedArea::VB, Area::V);
    apply(ForcedArea::QB, Area::Q);
    apply(ForcedArea::MB, Area::M);
    for (const int n : forces.Forced(ForcedArea::Timer))
        if (TimerEntry* timer = s.Timers.Find(n))
            timer->Current = forces.Get(ForcedArea::Timer, n).Value;
    for (const int n : forces.Forced(ForcedArea::Counter))
        if (CounterEntry* counter = s.Counters.Find(n))
            counter->Current = forces.Get(ForcedArea::Counter, n).Value;
    apply(ForcedArea::AIW, Area::AIW);
    apply(ForcedArea::AQW, Area::AQW);
}

void ProcessImage::RefreshInputBits(PlcState& s, int byte)
{
    if (MemoryImage::Holds(Area::I, byte))
        s.ProcessInputBits.Explode(byte, s.Memory.Cell(Area::I, byte));
}

void ProcessImage::RefreshOutputBits(PlcState& s, int byte)
{
    if (MemoryImage::Holds(Area::Q, byte))
        s.ProcessOutputBits.Explode(byte, s.Memory.Cell(Area::Q, byte));
}

void ProcessImage::RefreshMarkerBits(PlcState& s, int byte)
{
    if (MemoryImage::Holds(Area::M, byte))
        s.MarkerBits.Explode(byte, s.Memory.Cell(Area::M, byte));
}

void ProcessImage::RefreshBits(PlcState& s, Area area, int byte)
{
    if (area == Area::I)
        RefreshInputBits(s, byte);
    else if (area == Area::Q)
        RefreshOutputBits(s, byte);
    else if (area == Area::M)
        RefreshMarkerBits(s, byte);
}

} // namespace quarel::engine
