/*
 * A test clock that stands still and moves only forward, and only when AdvanceTo or Advance is
 * called.
 */
#pragma once
// A clock that stands still until the test moves it.

#include "platform/timers/MonotonicClock.h"

namespace platform::testing {

class ManualClock : public MonotonicClock {
public:
    explicit ManualClock(std::int64_t startMicroseconds = 0)
        : now_(startMicroseconds)
    {
    }

    std::int64_t NowMicroseconds() const override { return now_; }
    bool IsManual() const override { return true; }
    // A target at or before the current time leaves it unchanged, so the clock never runs
    // backwards.
    void AdvanceTo(std::int64_t microseconds) override
    {
        if (microseconds > now_)
            now_ = microseconds;
    }
    // Adds a positive step; a step of zero or less does nothing.
    void Advance(std::int64_t microseconds)
    {
        if (microseconds > 0)
            now_ += microseconds;
    }

private:
    std::int64_t now_;
};

} // namespace platform::testing
