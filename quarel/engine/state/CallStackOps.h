#pragma once
// Opening and closing the levels of CallStack. A call and an interrupt entry open a level the
// same way: the logic stack is saved into the level and cleared, and the level counts once it
// is pushed (a call only when its routine is found).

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

    // Makes the level OpenFrame prepared the top one.
    static void Push(PlcState& s) { ++s.CallDepth; }

    // The top level when it is of the given kind, nullptr otherwise (none open, or the other kind).
    static CallFrame* Top(PlcState& s, FrameKind kind)
    {
        CallFrame* frame = s.CallStack.Find(s.CallDepth - 1);
        return frame && frame->Kind == kind ? frame : nullptr;
    }

    // Closes the top level and gives the caller's logic stack back. The level's contents stay
    // readable until the next OpenFrame.
    static void Pop(PlcState& s, const CallFrame& top)
    {
        --s.CallDepth;
        s.LogicStack = top.LogicStackSaveArea;
    }
};

} // namespace quarel::engine
