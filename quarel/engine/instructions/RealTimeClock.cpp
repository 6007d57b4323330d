#include "quarel/engine/instructions/RealTimeClock.h"

#include "quarel/engine/Plc.h"

namespace quarel::engine {

void RealTimeClock::SetFromPc()
{
    const LocalTime now = plc_.Host.LocalNow();
    const int fields[]
        = { now.Year % 100, now.Month, now.Day, now.Hour, now.Minute, now.Second, now.Second, now.Weekday };
    for (int k = 0; k < 8; ++k)
        plc_.State.CpuClock.Set(k, fields[k]);
}

void RealTimeClock::UpdateCpuClock() { }

} // namespace quarel::engine
