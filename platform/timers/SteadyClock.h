#pragma once
// The real monotonic clock (std::chrono::steady_clock).

#include "platform/timers/MonotonicClock.h"

namespace platform {

class SteadyClock : public MonotonicClock {
public:
    std::int64_t NowMicroseconds() const override;
};

} // namespace platform
