#pragma once
// The running FOR loops of LoopTable, innermost in entry 0. A loop ends at its FOR when its
// count is done, and also when it is left without its NEXT: its routine returns, a jump passes
// its NEXT, or the NEXT of a loop around it counts on.

#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

class LoopStackOps {
public:
    // A new innermost loop; with eight running, the outermost is lost.
    static void Push(PlcState& s, const LoopEntry& loop)
    {
        for (int i = s.LoopTable.Size - 1; i > 0; --i)
            s.LoopTable.Set(i, s.LoopTable.Get(i - 1));
        s.LoopTable.Set(0, loop);
        if (s.LoopDepth < s.LoopTable.Size)
            ++s.LoopDepth;
    }

    // The innermost `count` loops end.
    static void Pop(PlcState& s, int count = 1)
    {
        const int size = s.LoopTable.Size;
        if (count > size)
            count = size;
        for (int i = 0; i < size; ++i)
            s.LoopTable.Set(i, i + count < size ? s.LoopTable.Get(i + count) : LoopEntry {});
        s.LoopDepth = s.LoopDepth > count ? s.LoopDepth - count : 0;
    }

    // The loops that routines above the level opened end: those routines have returned.
    static void EndLoopsAbove(PlcState& s, int level)
    {
        int count = 0;
        while (count < s.LoopTable.Size) {
            const LoopEntry* loop = s.LoopTable.Find(count);
            if (loop->Active != 1 || loop->Level <= level)
                break;
            ++count;
        }
        if (count > 0)
            Pop(s, count);
    }

    // The loops of the running routine whose NEXT stands before the row end: a jump to the row
    // has passed them.
    static void EndLoopsBefore(PlcState& s, int row)
    {
        int count = 0;
        while (count < s.LoopTable.Size) {
            const LoopEntry* loop = s.LoopTable.Find(count);
            if (loop->Active != 1 || loop->Level != s.CallDepth || loop->NextRow >= row)
                break;
            ++count;
        }
        if (count > 0)
            Pop(s, count);
    }

    // Where the running loop of the FOR on the row stands in the table, among the running
    // routine's loops; -1 when it is not running.
    static int Find(const PlcState& s, int forRow)
    {
        for (int i = 0; i < s.LoopTable.Size; ++i) {
            const LoopEntry* loop = s.LoopTable.Find(i);
            if (loop->Active != 1 || loop->Level != s.CallDepth)
                return -1;
            if (loop->ForLine == forRow)
                return i;
        }
        return -1;
    }
};

} // namespace quarel::engine
