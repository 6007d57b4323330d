#pragma once
// One subroutine parameter between the actual operand written on the CALL line and L memory.
// Parameters are laid out from L0.0 in the order they are passed: a BOOL takes the next bit,
// every other type starts on the next whole byte and takes 1, 2 or 4 bytes, most significant
// first. Passing and returning walk the same layout, so an output is read back from where the
// routine found it.
//
// The actuals the PLC takes, by the parameter's type and direction:
// - BOOL: the bit forms of V, I, Q, M, S, SM and L and the T and C bits, in and out;
// - BYTE, WORD, INT, DWORD, DINT, REAL: the memory operand of the type's width (VB, VW, VD ...),
//   an accumulator (its value in the parameter's width) and an indirect operand (*VD, *LD, *AC),
//   in and out; a constant, in only, read as an instruction reads it;
// - WORD and INT also a timer's or counter's current value (in and out), an analog input word
//   (in only) and an analog output word (out only);
// - DWORD and DINT also a high-speed counter (in only) and the address a pointer makes (&VB100,
//   in only).
// Any other actual is one the PLC refuses: handing the call over stops RUN with the parameter
// error. A type that is not passed (STRING, or none known) moves nothing and takes no L space.
//
// The parameters are the routine's L memory, the L area while it runs; an actual in L (LW0,
// L0.0, *LD0) names the caller's, kept for its level while the routine runs.
#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/memory/LocalMemory.h"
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

// Which way a parameter's value goes: handed in, handed in and given back, or given back.
enum class ParameterDirection : std::uint8_t { In, InOut, Out };

// An actual of the CALL line, worked out for the column and the type it is met at.
struct DecodedActual {
    enum class Kind : std::uint8_t {
        NotPassed, // a type that is not passed: nothing moves
        Refused, // a form the PLC does not take for the type
        Bool, // a bit form: it takes its bit
        Value, // a byte, word, double word or real
    };
    enum class BitArea : std::uint8_t { None, V, I, Q, M, S, SM, L, T, C };

    Kind What = Kind::NotPassed;
    int Width = 0; // bytes of L for the other types
    // BOOL: the bit named, after its area letters.
    BitArea Bit = BitArea::None;
    int Letters = 0;
    int Number = 0;
    int BitNumber = 0;
    bool Exists = false;
    // Value: whether it can be handed in (PassRead reads it, a real read for REAL) and given back
    // (ReturnRead names where, as the read of a destination does).
    bool In = false;
    bool Out = false;
    bool InLocals = false; // reaching it reads L memory: the caller's
    DecodedOperand PassRead;
    DecodedOperand ReturnRead;

    // The PLC takes the actual for a parameter of the direction.
    bool Takes(ParameterDirection direction) const
    {
        if (What == Kind::Bool)
            return true;
        if (What != Kind::Value)
            return What == Kind::NotPassed;
        return (direction == ParameterDirection::Out || In) && (direction == ParameterDirection::In || Out);
    }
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

    // The actual at CallerColumn of the calling line into L at LocalCursor, for an input or an
    // in/out; an actual the PLC does not take for it is the parameter error.
    void PassInputParameter(int typeCode, ParameterDirection direction);

    // The actual at CallerColumn of the calling line is one an output of the type can be given
    // back to; otherwise the parameter error. Nothing moves.
    void CheckOutputParameter(int typeCode);

    // The value at LocalCursor into the actual at CallerColumn of the calling line.
    void ReturnOutputParameters(int typeCode);

private:
    void AlignCursor();
    // The caller's L memory, where its actuals in L stand; nullptr with no level open.
    LocalMemory* CallerLocals();

    PlcState& s_;
    CallFrame& frame_;
    CallSite& calling_;
};

} // namespace quarel::engine
