#include "quarel/engine/instructions/RealTimeClock.h"

#include "quarel/engine/Plc.h"

namespace quarel::engine {

void RealTimeClock::SetFromPc()
{
    const LocalTime now = plc_.Host.LocalNow();
    plc_.State.CpuClock
        = { now.Year % 100, now.Month, now.Day, now.Hour, now.Minute, now.Second, now.Second, now.Weekday };
}

void RealTimeClock::UpdateCpuClock() { }

} // namespace quarel::engine
