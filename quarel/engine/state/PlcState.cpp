#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

PlcState::PlcState()
{
    Memory.SetCell(Area::SM, 0, 1);
}

LineView PlcState::CallingLine() const
{
    if (!CallStack.Holds(CallDepth - 1))
        return Program.RawRow(-1);
    return Program.RawRow(CallStack.Get(CallDepth - 1).ReturnLine);
}

} // namespace quarel::engine
