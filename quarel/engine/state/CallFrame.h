#pragma once
// One level of CallStack: an open subroutine call or an interrupt routine. Each level keeps
// its own return line, its own copy of the caller's logic stack and, for a call, its own
// parameter state, so a call or an interrupt inside a routine never disturbs the levels below.
// An interrupt's level also keeps the accumulators and the status byte it found, which a call
// shares with its caller.

#include "base/CheckedArray.h"

#include <array>
#include <cstdint>

namespace quarel::engine {

enum class FrameKind : std::uint8_t { Call, Interrupt };

// A position in L memory for parameter values: byte and bit.
struct LocalPosition {
    int Byte = 0;
    int Bit = 0;
    bool operator==(const LocalPosition&) const = default;
};

// Where the actuals of the in/outs or of the outputs stand on the calling line, and how many
// parameters the section declared; for the in/outs also LocalCursor before they were passed.
struct ParameterReturn {
    int Line = 0;
    int Column = 0;
    int Count = 0;
    LocalPosition Cursor;
};

// ParameterTypeCode of each declared parameter, in declaration order.
using ParameterTypeTable = base::CheckedArray<int, 16>;

struct CallFrame {
    FrameKind Kind = FrameKind::Call;
    // The CALL line, or the line that was due when the interrupt was entered.
    int ReturnLine = 0;
    std::array<int, 9> LogicStackSaveArea {};
    // An interrupt routine's: AC0..AC3 and SMB1 as the interrupted line left them
    std::array<int, 4> AccumulatorSaveArea {};
    int StatusSaveArea = 0;

    // ---- Parameter state of a call
    ParameterTypeTable InputTypes;
    ParameterTypeTable InOutTypes;
    ParameterTypeTable OutputTypes;
    int CallerColumn = 7;
    LocalPosition LocalCursor;
    int DeclarationsSeen = 0;
    ParameterReturn InOutReturn;
    ParameterReturn OutputReturn;

    // ---- The routine's own L memory (PlcState::LocalsOfRoutine); the caller's is kept in
    // PlcState::CallerLocals while the routine runs
    int RoutineSlot = -1;
    int RoutineRow = -1;
};

} // namespace quarel::engine
