#include "quarel/engine/ProcessImage.h"

#include "quarel/engine/PlcState.h"

namespace quarel::engine {

void ProcessImage::ReadInputs(PlcState& s)
{
    const int served = ServedBytes(s.CpuType);
    for (int i = 0; i < served; ++i) {
        for (int b = 0; b < 8; ++b) {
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
    for (int i = 0; i < CellCount(Area::I); ++i) {
        const ForcedValue forced = s.Forces.Get(ForcedArea::IB, i);
        if (forced.Forced == 1)
            s.Memory.SetCell(Area::I, i, forced.Value);
    }
    // The program reads a forced analog input from the first scan on, over what the exchange or
    // the module's scroll bar put there.
    for (int i = 0; i < CellCount(Area::AIW); ++i) {
        const ForcedValue forced = s.Forces.Get(ForcedArea::AIW, i);
        if (forced.Forced == 1)
            s.Memory.SetCell(Area::AIW, i, forced.Value);
    }
}

void ProcessImage::WriteOutputs(PlcState& s)
{
    const int served = ServedBytes(s.CpuType);
    for (int i = 0; i < served; ++i) {
        for (int b = 0; b < 8; ++b) {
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
    auto apply = [&s](ForcedArea forcedArea, Area area) {
        const int count = ForceTable::Size(forcedArea);
        for (int i = 0; i < count; ++i) {
            const ForcedValue forced = s.Forces.Get(forcedArea, i);
            if (forced.Forced == 1)
                s.Memory.SetCell(area, i, forced.Value);
        }
    };
    apply(ForcedArea::VB, Area::V);
    apply(ForcedArea::QB, Area::Q);
    apply(ForcedArea::MB, Area::M);
    for (int n = 0; n < TimerTable::Count; ++n) {
        const ForcedValue timer = s.Forces.Get(ForcedArea::Timer, n);
        if (timer.Forced == 1)
            s.Timers.Find(n)->Current = timer.Value;
        const ForcedValue counter = s.Forces.Get(ForcedArea::Counter, n);
        if (counter.Forced == 1)
            s.Counters.Find(n)->Current = counter.Value;
    }
    for (int i = 0; i < CellCount(Area::AIW); ++i) {
        const ForcedValue input = s.Forces.Get(ForcedArea::AIW, i);
        if (input.Forced == 1)
            s.Memory.SetCell(Area::AIW, i, input.Value);
        const ForcedValue output = s.Forces.Get(ForcedArea::AQW, i);
        if (output.Forced == 1)
            s.Memory.SetCell(Area::AQW, i, output.Value);
    }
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
