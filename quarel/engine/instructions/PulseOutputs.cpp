#include "quarel/engine/instructions/PulseOutputs.h"

#include "quarel/engine/Plc.h"

namespace quarel::engine {

void PulseOutputs::ServePulseOutputs() { }

void PulseOutputs::ResetOnRun()
{
    for (PulseOutput& output : plc_.State.PulseOutputs) {
        output.PtoActive = 0;
        output.PwmActive = 0;
        output.CycleCountdown = 0;
        output.PulseCountdown = 0;
        output.MillisecondBase = 0;
    }
}

} // namespace quarel::engine
