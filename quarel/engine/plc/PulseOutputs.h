#pragma once
// The pulse outputs Q0.0 and Q0.1 (PulseOutputs in the PlcState): a train of a set number of
// pulses (PTO) or a continuous pulse-width-modulated signal (PWM), started, changed and stopped
// by "PLS" from the output's special-memory registers. Time is counted in executed lines: the
// service before every line counts the active outputs down, switches the output bits, redraws
// their lamps at once and emits the live trace as events in trace columns for the panel.

namespace quarel::engine {

class Plc;
struct PulseOutput;

class PulseOutputs {
public:
    explicit PulseOutputs(Plc& plc)
        : plc_(plc)
    {
    }

    // "PLS" for output 0 or 1: stop, start or change the output from its control byte.
    void Pls(int output);

    // Before every program line the pass executes: PTO and PWM of output 0, then of output 1.
    void ServePulseOutputs();

    // GoRun: both outputs idle (active flags, countdowns and time base 0; the trace keeps its place).
    void ResetOnRun();

private:
    void ServePto(int output, PulseOutput& pulse);
    void ServePwm(int output, PulseOutput& pulse);
    // The trace of one served line: edges, the pulse number of a rising edge, the level step.
    void DrawTrace(int output, PulseOutput& pulse, bool withNumber);
    void AdvanceTrace(int output, PulseOutput& pulse);
    // Inverts the output bit and redraws its lamp.
    void Toggle(int output);
    int Register(int output, int offset, bool milliseconds) const;

    Plc& plc_;
};

} // namespace quarel::engine
