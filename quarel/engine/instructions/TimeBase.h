#pragma once
// Simulated time: every ExecuteLine call is one millisecond. A cycle of 101 lines carries ten
// 10-ms ticks and one 100-ms tick.

namespace quarel::engine {

class PlcState;

class TimeBase {
public:
    // One step, the first thing every ExecuteLine call does.
    static void StepTimeBase(PlcState& state);
};

} // namespace quarel::engine
