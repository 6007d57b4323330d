#pragma once
// "SHRB DATA, S_BIT, N": shifts one data bit into the run of N bits that starts at S_BIT, upward
// for N > 0 and downward from the top for N < 0. The run stays inside its area; the bit shifted
// out goes to SM1.1, and no other flag is written.

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/operands/DecodedOperand.h"

namespace quarel::engine {

class PlcState;

class ShiftRegister {
public:
    struct Operands {
        BitOperand Data;
        BitOperand Start;
        bool ParameterError; // DATA or S_BIT outside the CPU's ranges
        DecodedOperand Length;
    };

    // A line that begins "SHRB ".
    static Operands Decode(LineView line, const OperandRanges& ranges);
    static void Execute(PlcState& s, const Operands& operands);
};

} // namespace quarel::engine
