#pragma once
// RUN and STOP, the memory reset they make, and the counted RUN of Execute Cycles.

namespace quarel::engine {

class Plc;

class RunControl {
public:
    explicit RunControl(Plc& plc)
        : plc_(plc)
    {
    }

    void GoRun();
    void GoStop();
    // Clears the volatile memory: outputs and lamps of bytes 0..15, markers, every timer and
    // counter value (not the forced ones, not the counters' input memories), the edge memory.
    void ClearMemory();
    // The Execute Cycles command's start of a counted RUN of the given number of passes.
    // Refused (false, nothing changed) in RUN; the command shows its box.
    bool StartExecuteCycles(int cycles);
    // The stop at the end of a countdown, made by the scan driver.
    void EndExecuteCycles();
    // The stop that follows an error box or the STOP instruction.
    void ErrorStop();

    void ShowRunOnToolbar();
    void ShowStopOnToolbar();

private:
    Plc& plc_;
};

} // namespace quarel::engine
