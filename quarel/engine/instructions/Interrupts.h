#pragma once
// Interrupt events and their routines (Interrupts in the PlcState).
//
// Not built yet: DispatchInterrupts does nothing; detaching and the reset GoRun makes are in
// place.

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

    // Interrupts disabled and every event detached (the view's initial update).
    void DetachAll();

    // GoRun: DetachAll, and the timed-interrupt counters and timer-event latches cleared.
    void ResetOnRun();

private:
    Plc& plc_;
};

} // namespace quarel::engine
