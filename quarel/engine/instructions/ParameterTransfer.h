#pragma once
// One subroutine parameter between the actual operand written on the CALL line and L memory.
// Parameters are laid out from L0.0 in the order they are passed: a BOOL takes the next bit,
// every other type starts on the next whole byte and takes 1, 2 or 4 bytes, most significant
// first. Passing and returning walk the same layout, so an output is read back from where the
// routine found it.
//
// Accepted actuals: for BOOL the bit forms of V, I, Q, M, S, SM and L and the T and C bits; for
// the other types the byte, word or double-word forms of V, I, Q, M, SM, S and L, and constants:
// decimal with or without a sign, 16#.. and 2#.., and for REAL a real number. An actual of any
// other form is not transferred and takes no L space (a BOOL still takes its bit and carries 0).

#include "quarel/engine/CallFrame.h"
#include "quarel/engine/memory/LineView.h"

#include <cstdint>

namespace quarel::engine {

class PlcState;

// ParameterTypeCode: what a declaration line names after its ':'; 0 is not passed.
struct ParameterTypeCode {
    static constexpr int NotPassed = 0;
    static constexpr int Bool = 1;
    static constexpr int Byte = 2;
    static constexpr int Word = 3;
    static constexpr int Int = 4;
    static constexpr int Dword = 5;
    static constexpr int Dint = 6;
    static constexpr int Real = 7;
    static constexpr int String = 8;
};

class ParameterTransfer {
public:
    // Works on the call's own state: CallerColumn and LocalCursor of the frame.
    ParameterTransfer(PlcState& state, CallFrame& frame)
        : s_(state)
        , frame_(frame)
    {
    }

    // The code of a declaration line "NAME:TYPE;" from the two characters after its ':'.
    static int TypeCodeOf(LineView declaration);

    // The actual at CallerColumn of the calling line into L at LocalCursor.
    void PassInputParameter(int callingLine, int typeCode);

    // The value at LocalCursor into the actual at CallerColumn of the calling line.
    void ReturnOutputParameters(int callingLine, int typeCode);

private:
    void AlignCursor();
    std::uint32_t ReadMemoryActual(int callingLine, int width, bool real);

    PlcState& s_;
    CallFrame& frame_;
};

} // namespace quarel::engine
