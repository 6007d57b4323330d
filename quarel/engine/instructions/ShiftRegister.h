#pragma once
// "SHRB DATA, S_BIT, N": shifts one data bit into the run of N bits that starts at S_BIT, upward
// for N > 0 and downward from the top for N < 0. The run stays inside its area; no flag is
// written.

namespace quarel::engine {

class PlcState;

class ShiftRegister {
public:
    // The line at ProgramCounter, known to begin "SHRB ".
    static void Execute(PlcState& s);
};

} // namespace quarel::engine
