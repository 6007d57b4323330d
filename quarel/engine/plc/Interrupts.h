#pragma once
// Interrupt events and their routines (Interrupts in the PlcState). Events are looked at
// between program lines: the pass dispatches the edges of I0.0..I0.3, the two timed interrupts
// and the T32/T96 timer events before every line, and the pulse outputs and high-speed
// counters raise their own events. Entering a routine opens a level of CallStack like a call,
// saving the accumulators and SMB1 beside the logic stack; END_INTERRUPT_BLOCK, CRETI and RETI
// close it, give them back, and the line that was due runs next.

#include <string>

namespace quarel::engine {

class Plc;

class Interrupts {
public:
    explicit Interrupts(Plc& plc)
        : plc_(plc)
    {
    }

    // Before every program line the pass executes, after the pulse outputs and the counters.
    void DispatchInterrupts();

    // Enters the routine attached to the event when interrupts are enabled and the event is
    // attached. The routine entered last runs first. With all eight levels of CallStack open
    // the event is lost. A routine that cannot be found leaves ProgramCounter on the end line.
    void RaiseInterrupt(int event);

    // Closes the open interrupt routine: the logic stack, AC0..AC3 and SMB1 it interrupted come
    // back, the line that was due is the next one executed, and no further handler acts on the
    // line. With no interrupt routine open it is the subroutine error.
    void ReturnFromInterrupt();

    // ATCH: the routine attached to the event; the parameter error for an event that does not
    // exist or that the CPU refuses.
    void Attach(int event, const std::string& routine);
    // DTCH: the event detached, with the same checks.
    void Detach(int event);

    // Interrupts disabled and every event detached (the view's initial update).
    void DetachAll();

    // GoRun: DetachAll, and the timed-interrupt counters and timer-event latches cleared.
    void ResetOnRun();

private:
    void TimerEvent(int index, int timer, int event);

    Plc& plc_;
};

} // namespace quarel::engine
