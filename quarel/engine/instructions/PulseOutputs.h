#pragma once
// The pulse outputs Q0.0 and Q0.1 (PulseOutputs in the PlcState).
//
// Not built yet: ServePulseOutputs does nothing; the reset GoRun makes is in place.

namespace quarel::engine {

class Plc;

class PulseOutputs {
public:
    explicit PulseOutputs(Plc& plc)
        : plc_(plc)
    {
    }

    // Before every program line the pass executes.
    void ServePulseOutputs();

    // GoRun: both outputs idle (active flags, countdowns and time base 0; the trace keeps its place).
    void ResetOnRun();

private:
    Plc& plc_;
};

} // namespace quarel::engine
