#pragma once
// One subroutine parameter between the actual operand written on the CALL line and L memory.
// Parameters are laid out from L0.0 in the order they are passed: a BOOL takes the next bit,
// every other type starts on the next whole byte and takes 1, 2 or 4 bytes, most significant
// first. Passing and returning walk the same layout, so an output is read back from where the
// routine found it.
//
// Accepted actuals: for BOOL the bit forms of V, I, Q, M, S, SM and L and the T and C bits; for
// the other types the byte, word or double-word forms of V, I, Q, M, SM, S and L, an
// accumulator (its value in the parameter's width), and constants: decimal with or without a
// sign, 16#.. and 2#.., and for REAL a real number. A WORD or INT also takes a timer's or
// counter's current value and an analog input word, a DWORD or DINT the address a pointer
// (&VB100) makes. An output goes back to memory, an accumulator, a timer or a counter; an
// analog input given as one is the parameter error. An actual of any other form is not
// transferred and takes no L space (a BOOL still takes its bit and carries 0).

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/DecodedOperand.h"
#include "quarel/engine/state/CallFrame.h"

#include <cstdint>

namespace quarel::engine {

class CallSite;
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

// An actual of the CALL line, worked out for the column and the type it is met at.
struct DecodedActual {
    enum class Kind : std::uint8_t {
        Skipped, // a form the type does not take (or a type that is not passed): nothing moves
        Bool, // a BOOL, of any form: it takes its bit
        Memory, // a byte, word or double-word operand
        Constant,
    };
    enum class BitArea : std::uint8_t { None, V, I, Q, M, S, SM, L, T, C };

    Kind What = Kind::Skipped;
    int Width = 0; // bytes of L for the other types
    // BOOL: the bit named, after its area letters.
    BitArea Bit = BitArea::None;
    int Letters = 0;
    int Number = 0;
    int BitNumber = 0;
    bool Exists = false;
    // Memory: the read that passes it (a real read for REAL), and the read that names where an
    // output is returned.
    DecodedOperand PassRead;
    DecodedOperand ReturnRead;
    // Memory: false for an analog input, which an output cannot be given back to.
    bool Writable = true;
    std::uint32_t Value = 0; // Constant: integers in 32 bits, a REAL as its pattern
    bool Fault = false; // Constant: an address of what cannot exist, the parameter error
};

class ParameterTransfer {
public:
    // Works on the call's own state, CallerColumn and LocalCursor of the frame, over its
    // calling line.
    ParameterTransfer(PlcState& state, CallFrame& frame, CallSite& calling)
        : s_(state)
        , frame_(frame)
        , calling_(calling)
    {
    }

    // The code of a declaration line "NAME:TYPE;" from the two characters after its ':'.
    static int TypeCodeOf(LineView declaration);

    // The actual at the column of a calling line, as a parameter of the type.
    static DecodedActual DecodeActual(LineView line, int column, int typeCode);

    // The actual at CallerColumn of the calling line into L at LocalCursor.
    void PassInputParameter(int typeCode);

    // The value at LocalCursor into the actual at CallerColumn of the calling line.
    void ReturnOutputParameters(int typeCode);

private:
    void AlignCursor();

    PlcState& s_;
    CallFrame& frame_;
    CallSite& calling_;
};

} // namespace quarel::engine
