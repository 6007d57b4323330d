#pragma once
// Simulated time: every ExecuteLine call is one millisecond. A cycle of 101 lines carries ten
// 10-ms ticks and one 100-ms tick.

#include "quarel/engine/PlcState.h"

#include <array>

namespace quarel::engine {

class TimeBase {
public:
    // One step, the first thing every ExecuteLine call does. With k the line tick on entry:
    // the 10-ms tick falls when k is 10, 20, ... 100, the 100-ms tick when k is 100, and the
    // line tick moves on to k + 1, or back to 1 after 101.
    static void StepTimeBase(PlcState& s)
    {
        const int k = s.LineTick;
        if (k < 0 || k > 101) {
            s.TenMsTick = 0;
            s.HundredMsTick = 0;
            s.LineTick = 1;
            return;
        }
        s.TenMsTick = TenMsLines[k];
        s.HundredMsTick = k == 100 ? 1 : 0;
        s.LineTick = k == 101 ? 1 : k + 1;
    }

private:
    static constexpr std::array<int, 102> TenMsLines = [] {
        std::array<int, 102> ticks {};
        for (int k = 10; k <= 100; k += 10)
            ticks[k] = 1;
        return ticks;
    }();
};

} // namespace quarel::engine
