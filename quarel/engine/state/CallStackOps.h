#pragma once
// Opening and closing the levels of CallStack. A call and an interrupt entry open a level the
// same way: the logic stack is saved into the level and cleared, and the level counts once it
// is pushed (a call only when its routine is found). Pushed, the routine runs on its own L
// memory, the caller's kept in the level; a return gives the caller's back and ends the loops
// the routine left open.

#include "quarel/engine/state/LoopStackOps.h"
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

class CallStackOps {
public:
    static constexpr int MaxDepth = base::CheckedArray<CallFrame, 8>::Size;

    // The next level, fresh, with the logic stack saved into it and cleared; nullptr when all
    // eight levels are open (nothing is saved then).
    static CallFrame* OpenFrame(PlcState& s, FrameKind kind, int returnLine)
    {
        CallFrame* frame = s.CallStack.Find(s.CallDepth);
        if (!frame)
            return nullptr;
        *frame = CallFrame {};
        frame->Kind = kind;
        frame->ReturnLine = returnLine;
        frame->LogicStackSaveArea = s.LogicStack;
        s.LogicStack = {};
        return frame;
    }

    // Makes the level OpenFrame prepared the top one, running the routine whose header stands
    // on the row (its slot in the program's routines) on its own L memory.
    static void Push(PlcState& s, int slot, int headerRow)
    {
        CallFrame* frame = s.CallStack.Find(s.CallDepth);
        LocalMemory* caller = s.CallerLocals.Find(s.CallDepth);
        if (!frame || !caller)
            return;
        frame->RoutineSlot = slot;
        frame->RoutineRow = headerRow;
        s.Memory.SaveLocals(*caller);
        s.Memory.LoadLocals(s.LocalsOfRoutine(slot, headerRow));
        ++s.CallDepth;
        s.LocalLevel = s.CallDepth;
    }

    // The top level when it is of the given kind, nullptr otherwise (none open, or the other kind).
    static CallFrame* Top(PlcState& s, FrameKind kind)
    {
        CallFrame* frame = s.CallStack.Find(s.CallDepth - 1);
        return frame && frame->Kind == kind ? frame : nullptr;
    }

    // Closes the top level and gives the caller's logic stack and L memory back; the routine's
    // L memory is kept as its last run left it, and the loops it opened end. The level's
    // contents stay readable until the next OpenFrame.
    static void Pop(PlcState& s, const CallFrame& top)
    {
        const LocalMemory* caller = s.CallerLocals.Find(s.CallDepth - 1);
        if (s.LocalLevel == s.CallDepth && caller) {
            s.Memory.SaveLocals(s.LocalsOfRoutine(top.RoutineSlot, top.RoutineRow));
            s.Memory.LoadLocals(*caller);
            s.LocalLevel = s.CallDepth - 1;
        }
        --s.CallDepth;
        s.LogicStack = top.LogicStackSaveArea;
        LoopStackOps::EndLoopsAbove(s, s.CallDepth);
    }
};

} // namespace quarel::engine
