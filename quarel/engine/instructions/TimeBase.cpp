/*
 * Steps the per-line millisecond counter and raises the 10-ms and 100-ms ticks.
 */
#include "quarel/engine/instructions/TimeBase.h"

#include "quarel/engine/PlcState.h"

namespace quarel::engine {

void TimeBase::StepTimeBase(PlcState& s)
{
    const int k = s.LineTick;
    s.TenMsTick = (k >= 10 && k <= 100 && k % 10 == 0) ? 1 : 0;
    s.HundredMsTick = k == 100 ? 1 : 0;
    // A tick of 101, or a negative one, restarts the count at 1.
    s.LineTick = (k >= 101 || k < 0) ? 1 : k + 1;
}

} // namespace quarel::engine
