/*
 * Sets up PLC state: one zeroed edge memory entry per program row, and SM byte 0 set to 1.
 * CallingLine returns the text of the row that made the innermost call.
 */
#include "quarel/engine/PlcState.h"

namespace quarel::engine {

PlcState::PlcState()
    : EdgeMemory(ProgramText::RowCount, 0)
{
    Memory.SetCell(Area::SM, 0, 1);
}

LineView PlcState::CallingLine() const
{
    // A depth outside 1..stack size gives RawRow(-1) instead of indexing the stack.
    if (CallDepth < 1 || CallDepth > static_cast<int>(CallStack.size()))
        return Program.RawRow(-1);
    return Program.RawRow(CallStack[CallDepth - 1]);
}

} // namespace quarel::engine
