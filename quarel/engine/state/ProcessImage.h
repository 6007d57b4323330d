#pragma once
// The boundary between the program and the front panel: the switches are read into the
// process inputs once per tick, and after every scan the output and marker bits are packed
// into their bytes and the outputs copied to the lamps, with the forced states and values
// of the ForceTable applied. A forced I, Q or M byte goes into its bits (an input byte into its
// switches), so every reader of the bits, the bytes and the lamps sees the same forced value;
// with no program running, forced outputs and markers reach the bytes and the lamps but not the
// bits, and forced timer and counter values do not reach their tables.

#include "quarel/engine/memory/Area.h"

namespace quarel::engine {

class PlcState;

class ProcessImage {
public:
    static void ReadInputs(PlcState& state);
    static void WriteOutputs(PlcState& state);

    // The row of a bit image from its byte cell, so a byte write is seen by bit reads at once.
    static void RefreshInputBits(PlcState& state, int byte);
    static void RefreshOutputBits(PlcState& state, int byte);
    static void RefreshMarkerBits(PlcState& state, int byte);
    // The refresh for a byte of any area: I, Q and M have bit rows, the others none.
    static void RefreshBits(PlcState& state, Area area, int byte);
    // An M bit as it stands: that of its byte's forced value while the byte is forced, which the
    // bits do not hold when no program runs.
    static int MarkerBit(const PlcState& state, int byte, int bit);
    // A timer's or counter's value as it stands: its forced value while forced, which the timer
    // or counter does not hold when no program runs.
    static int TimerValue(const PlcState& state, int number);
    static int CounterValue(const PlcState& state, int number);

    // Input and output bytes the CPU serves: 0..7 up to CPU 216 (and no CPU), 0..15 from 221.
    static int ServedBytes(int cpuType) { return cpuType >= 221 ? 16 : 8; }
    // Marker bytes packed after a scan: 0..15 on CPU 212, 0..31 otherwise.
    static int PackedMarkerBytes(int cpuType) { return cpuType == 212 ? 16 : 32; }
};

} // namespace quarel::engine
