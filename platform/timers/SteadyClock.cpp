/*
 * Reads std::chrono::steady_clock and truncates its time since epoch to whole microseconds.
 */
#include "platform/timers/SteadyClock.h"

#include <chrono>

namespace platform {

std::int64_t SteadyClock::NowMicroseconds() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace platform
