/*
 * Builds the state with SMB0 set to 1, and keeps each routine's L memory in a slot tagged with its
 * header row, growing the table on first use.
 */
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

PlcState::PlcState()
{
    Memory.SetCell(Area::SM, 0, 1);
}

LineView PlcState::CallingLine() const
{
    // With CallDepth 0 the index is -1, so the row asked for is -1.
    if (!CallStack.Holds(CallDepth - 1))
        return Program.RawRow(-1);
    return Program.RawRow(CallStack.Get(CallDepth - 1).ReturnLine);
}

LocalMemory& PlcState::NewLocalsOfRoutine(int slot, int headerRow)
{
    if (slot < 0)
        slot = 0;
    if (static_cast<std::size_t>(slot) >= RoutineLocals.size())
        RoutineLocals.resize(static_cast<std::size_t>(slot) + 1);
    RoutineLocalMemory& routine = RoutineLocals[static_cast<std::size_t>(slot)];
    // A slot reached with another header row starts afresh with zeros; what the previous routine
    // left there is lost.
    if (routine.HeaderRow != headerRow)
        routine = { headerRow, {} };
    return routine.Locals;
}

const LocalMemory* PlcState::LastLocalsOf(int headerRow) const
{
    for (const RoutineLocalMemory& routine : RoutineLocals)
        if (routine.HeaderRow == headerRow)
            return &routine.Locals;
    return nullptr;
}

void PlcState::ShowMainLocals()
{
    const CallFrame* running = CallStack.Find(LocalLevel - 1);
    const LocalMemory* main = CallerLocals.Find(0);
    // Nothing is swapped when LocalLevel is already 0: no routine's L memory is in the L area.
    if (!running || !main)
        return;
    Memory.SaveLocals(LocalsOfRoutine(running->RoutineSlot, running->RoutineRow));
    Memory.LoadLocals(*main);
    LocalLevel = 0;
}

} // namespace quarel::engine
