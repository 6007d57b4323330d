#include "quarel/engine/instructions/Interrupts.h"

#include "quarel/engine/Plc.h"

namespace quarel::engine {

void Interrupts::DispatchInterrupts() { }

void Interrupts::DetachAll()
{
    InterruptState& irq = plc_.State.Interrupts;
    irq.InterruptEnableFlag = 0;
    for (InterruptEvent& event : irq.InterruptTable) {
        event.Enabled = 0;
        event.RoutineName.clear();
    }
}

void Interrupts::ResetOnRun()
{
    DetachAll();
    InterruptState& irq = plc_.State.Interrupts;
    irq.TimedInterruptCounter.Fill(0);
    irq.TimerEventPending.Fill(0);
    irq.TimerEventLatch.Fill(0);
}

} // namespace quarel::engine
