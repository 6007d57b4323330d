#pragma once
// The one monotonic clock window timers run on. Tests hand the layer a clock they move by hand.

#include <cstdint>

namespace platform {

class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    // Microseconds since an arbitrary fixed start; never goes backwards.
    virtual std::int64_t NowMicroseconds() const = 0;
    // True when time only moves when someone moves it (a test clock). A modal loop then moves
    // it to the next due timer instead of waiting.
    virtual bool IsManual() const { return false; }
    // Moves a manual clock forward to the given time; a real clock ignores it.
    virtual void AdvanceTo(std::int64_t microseconds) { }
};

} // namespace platform
