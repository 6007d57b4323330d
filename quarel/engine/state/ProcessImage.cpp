#include "quarel/engine/state/ProcessImage.h"

#include "quarel/engine/state/PlcState.h"

#include <optional>
#include <vector>

namespace quarel::engine {

void ProcessImage::ReadInputs(PlcState& s)
{
    const ForceTable& forces = s.Forces;
    const int served = ServedBytes(s.CpuType);
    if (forces.AnyInputBitForced()) {
        for (int i = 0; i < served; ++i) {
            for (int b = 0; b < 8; ++b) {
                // The forced state goes into the switch itself, which keeps it after the force ends.
                const int force = forces.InputBit(i, b);
                if (force == ForceTable::ForcedOn)
                    s.InputSwitchImage.Set(i, b, 1);
                else if (force == ForceTable::ForcedOff)
                    s.InputSwitchImage.Set(i, b, 0);
            }
        }
    }
    // A forced byte moves its switches as a forced bit does, over the bits forced in it, so the
    // program's bit and byte reads, the panel and the exchange all see the forced value.
    const std::vector<int>& forcedBytes = forces.Forced(ForcedArea::IB);
    for (const int i : forcedBytes)
        s.InputSwitchImage.Explode(i, forces.Get(ForcedArea::IB, i).Value);
    for (int i = 0; i < served; ++i) {
        s.Memory.SetCell(Area::I, i, s.InputSwitchImage.Pack(i));
        s.ProcessInputBits.CopyRow(s.InputSwitchImage, i);
    }
    // Forced all the same where the CPU serves no byte.
    for (const int i : forcedBytes) {
        if (i >= served) {
            s.Memory.SetCell(Area::I, i, s.InputSwitchImage.Pack(i));
            s.ProcessInputBits.CopyRow(s.InputSwitchImage, i);
        }
    }
    // The program reads a forced analog input from the first scan on, over what the exchange or
    // the module's scroll bar put there.
    for (const int i : forces.Forced(ForcedArea::AIW))
        s.Memory.SetCell(Area::AIW, i, forces.Get(ForcedArea::AIW, i).Value);
}

void ProcessImage::WriteOutputs(PlcState& s)
{
    const ForceTable& forces = s.Forces;
    const int served = ServedBytes(s.CpuType);
    // Forced outputs and markers go into the program's bits while it runs, so that its next reads
    // see them. With no program running (STOP) they go to the bytes and the lamps only: the bits
    // keep what STOP left there, and the bytes and lamps show it again once the force ends.
    const bool running = s.PlcRunFlag == 1 && s.ProgramLoadedFlag == 1;
    std::optional<BitImage<16>> stopped;
    if (!running)
        stopped = s.ProcessOutputBits;
    BitImage<16>& outputs = stopped ? *stopped : s.ProcessOutputBits;
    const std::vector<int>& forcedMarkers = forces.Forced(ForcedArea::MB);
    std::optional<BitImage<32>> stoppedMarkers;
    if (!running && !forcedMarkers.empty())
        stoppedMarkers = s.MarkerBits;
    BitImage<32>& markerBits = stoppedMarkers ? *stoppedMarkers : s.MarkerBits;
    if (forces.AnyOutputBitForced()) {
        for (int i = 0; i < served; ++i) {
            for (int b = 0; b < 8; ++b) {
                const int force = forces.OutputBit(i, b);
                if (force == ForceTable::ForcedOn)
                    outputs.Set(i, b, 1);
                else if (force == ForceTable::ForcedOff)
                    outputs.Set(i, b, 0);
            }
        }
    }
    // Forced output and marker bytes go into their bits before the packing, over the program's
    // bits and the bits forced in them, so the program's next bit reads, the lamps and the
    // exchange all see the forced value.
    const std::vector<int>& forcedOutputs = forces.Forced(ForcedArea::QB);
    for (const int i : forcedOutputs)
        outputs.Explode(i, forces.Get(ForcedArea::QB, i).Value);
    for (const int i : forcedMarkers)
        markerBits.Explode(i, forces.Get(ForcedArea::MB, i).Value);

    for (int i = 0; i < served; ++i) {
        s.Memory.SetCell(Area::Q, i, outputs.Pack(i));
        s.OutputLampImage.CopyRow(outputs, i);
    }
    const int markers = PackedMarkerBytes(s.CpuType);
    for (int i = 0; i < markers; ++i)
        s.Memory.SetCell(Area::M, i, markerBits.Pack(i));
    // Forced all the same where the CPU packs no byte.
    for (const int i : forcedOutputs) {
        if (i >= served) {
            s.Memory.SetCell(Area::Q, i, outputs.Pack(i));
            s.OutputLampImage.CopyRow(outputs, i);
        }
    }
    for (const int i : forcedMarkers)
        if (i >= markers)
            s.Memory.SetCell(Area::M, i, markerBits.Pack(i));

    // The other forced values go into the memory after every scan for as long as they are
    // forced. Only the forced entries are walked: this runs after every scan. Timers and counters
    // take theirs only while the program runs, as the marker bits do: in STOP they keep what STOP
    // left, which they show again once the force ends.
    for (const int i : forces.Forced(ForcedArea::VB))
        s.Memory.SetCell(Area::V, i, forces.Get(ForcedArea::VB, i).Value);
    if (running) {
        for (const int n : forces.Forced(ForcedArea::Timer))
            if (TimerEntry* timer = s.Timers.Find(n))
                timer->Current = forces.Get(ForcedArea::Timer, n).Value;
        for (const int n : forces.Forced(ForcedArea::Counter))
            if (CounterEntry* counter = s.Counters.Find(n))
                counter->Current = forces.Get(ForcedArea::Counter, n).Value;
    }
    for (const int i : forces.Forced(ForcedArea::AIW))
        s.Memory.SetCell(Area::AIW, i, forces.Get(ForcedArea::AIW, i).Value);
    for (const int i : forces.Forced(ForcedArea::AQW))
        s.Memory.SetCell(Area::AQW, i, forces.Get(ForcedArea::AQW, i).Value);
}

int ProcessImage::MarkerBit(const PlcState& s, int byte, int bit)
{
    const ForcedValue forced = s.Forces.Get(ForcedArea::MB, byte);
    if (forced.Forced == 1 && BitImage<32>::Holds(byte, bit))
        return (forced.Value >> bit) & 1;
    return s.MarkerBits.Get(byte, bit);
}

int ProcessImage::TimerValue(const PlcState& s, int number)
{
    const ForcedValue forced = s.Forces.Get(ForcedArea::Timer, number);
    return forced.Forced == 1 ? forced.Value : s.Timers.Get(number).Current;
}

int ProcessImage::CounterValue(const PlcState& s, int number)
{
    const ForcedValue forced = s.Forces.Get(ForcedArea::Counter, number);
    return forced.Forced == 1 ? forced.Value : s.Counters.Get(number).Current;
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
