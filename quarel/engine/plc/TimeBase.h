#pragma once
// Simulated time: every ExecuteLine call is one millisecond. A cycle of 101 lines carries ten
// 10-ms ticks and one 100-ms tick.

#include "quarel/engine/state/PlcState.h"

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
        const Tick& tick = Ticks[static_cast<unsigned>(k) <= 101u ? k : Ticks.size() - 1];
        s.TenMsTick = tick.TenMs;
        s.HundredMsTick = tick.HundredMs;
        // Worked out, not looked up: each line's tick waits on the one before, and a load from
        // the table would lengthen that wait.
        s.LineTick = static_cast<unsigned>(k) <= 100u ? k + 1 : 1;
    }

private:
    struct Tick {
        int TenMs;
        int HundredMs;
    };

    // The ticks that fall at each line tick 0..101, and last those at any other value.
    static constexpr std::array<Tick, 103> Ticks = [] {
        std::array<Tick, 103> ticks {};
        for (int k = 0; k <= 101; ++k)
            ticks[static_cast<std::size_t>(k)]
                = { k >= 10 && k <= 100 && k % 10 == 0 ? 1 : 0, k == 100 ? 1 : 0 };
        ticks[102] = { 0, 0 };
        return ticks;
    }();
};

} // namespace quarel::engine
