#pragma once
// The high-speed counters HSC0..HSC5 (HighSpeedCounters in the PlcState, current values in the
// HC cells). They count edges of front-panel input switches between the program lines, in the
// mode "HDEF" gives them; "HSC" enables them and loads preset, value and direction from their
// special-memory registers. The six differ only in their wiring (HscWiring in the .cpp):
// inputs, registers, events, the modes they serve and the features those modes have.

#include "quarel/engine/memory/LineView.h"

namespace quarel::engine {

class Plc;

class HighSpeedCounters {
public:
    static constexpr int CounterCount = 6;

    explicit HighSpeedCounters(Plc& plc)
        : plc_(plc)
    {
    }

    // "HDEF": the counter's mode and the levels its control byte latches.
    void Hdef(int counter, int mode);

    // The mode HDEF reads from column 10: two digits when the second is 0, 1 or 2 (10, 11, 12,
    // 20 ...), otherwise only the first.
    static int ModeOf(LineView line);

    // "HSC": enable or disable the counter and load what its control byte asks for.
    void Hsc(int counter);

    // Before every program line the pass executes, for each enabled counter in order.
    void UpdateHsc(int counter);

private:
    Plc& plc_;
};

} // namespace quarel::engine
