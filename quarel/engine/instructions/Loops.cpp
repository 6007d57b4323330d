// "FOR INDX, INIT, FINAL" and "NEXT": a loop runs its body while the index is at most FINAL,
// all three INTs (FINAL may also name a byte). Whether a loop runs follows from one evaluation of
// its enable: a FOR reached other than from its own NEXT reads it and starts afresh, NEXT counts
// the index on and returns to the FOR itself, and the FOR goes on then whatever the line before
// it gives. A FOR not enabled, or whose loop has ended, continues after its own NEXT; one without
// a NEXT stops the PLC. NEXT counts on its own FOR's loop, ending those left inside it. After
// either moves the program counter no further handler acts on the line.
//
// A loop left without its NEXT is over: its routine's return ends it (CallStackOps), and so
// does a jump past its NEXT (ProgramFlow).

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/LoopStackOps.h"

#include <cstdint>

namespace quarel::engine {

namespace {

// Writes the count into the loop's index word, where its FOR resolved it.
void StoreIndex(PlcState& s, const LoopEntry& loop, int count)
{
    s.OperandLetter1 = static_cast<char>(loop.IndexLetter1);
    s.OperandLetter2 = static_cast<char>(loop.IndexLetter2);
    s.LastOperandLocation = loop.Index;
    s.LastOperandNumber = loop.IndexNumber;
    OperandStore(s).StoreWord(loop.IndexNumber, count);
}

bool EndsLoopSearch(LineView line)
{
    return line.StartsWith("END_") || line.StartsWith("SUBR") || line.StartsWith("INTERR")
        || line.StartsWith("***");
}

// The NEXT of the FOR on the given row: nested loops are counted, and the search stays inside
// the block. -1 when the block ends first.
int FindNext(const ProgramText& program, int forRow)
{
    int depth = 0;
    for (int row = forRow + 1; row < ProgramText::RowCount; ++row) {
        const LineView line = program.Row(row);
        if (line.StartsWith("NEXT")) {
            if (depth == 0)
                return row;
            --depth;
        } else if (line.StartsWith("FOR")) {
            ++depth;
        } else if (EndsLoopSearch(line)) {
            return -1;
        }
    }
    return -1;
}

// The FOR whose NEXT search finds the NEXT on the given row, searched the other way; -1 when
// there is none.
int FindFor(const ProgramText& program, int nextRow)
{
    int depth = 0;
    for (int row = nextRow - 1; row >= 0; --row) {
        const LineView line = program.Row(row);
        if (line.StartsWith("NEXT")) {
            ++depth;
        } else if (line.StartsWith("FOR")) {
            if (depth == 0)
                return row;
            --depth;
        } else if (EndsLoopSearch(line)) {
            return -1;
        }
    }
    return -1;
}

struct ForArgs {
    int NextRow; // the loop's NEXT, or -1 when the block ends first
    char Letter1;
    char Letter2;
    bool ByteFinal; // FINAL names a byte, read unsigned
    OperandSequence Operands; // INDX, INIT, FINAL
};

// The pass continues after the loop's NEXT.
void SkipLoop(PlcState& s, int nextRow)
{
    s.ProgramCounter = nextRow;
    s.Flags.ChainEnded = true;
}

int Int16(std::uint32_t word)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(word));
}

void RunFor(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    ForArgs& a = step.Args<ForArgs>();
    // Without its NEXT the loop has nowhere to end: the box quotes the FOR line.
    if (a.NextRow < 0) {
        s.Flags.GoalErrorFlag = 1;
        return;
    }
    LoopEntry* running = s.LoopTable.Find(0);
    const bool resumed = running->Active == 1 && running->Resumed && running->ForLine == s.ProgramCounter
        && running->Level == s.CallDepth;
    if (resumed)
        running->Resumed = false;
    else if (s.LogicStack[0] != 1) {
        SkipLoop(s, a.NextRow);
        return;
    }

    // Only the index read leaves the first location and number.
    OperandSequence::Values v;
    a.Operands.Run(s, v);
    const int index = Int16(v.Int[0]);
    const Location indexAt = s.FirstOperandLocation;
    const int indexNumber = s.FirstOperandNumber;
    const int init = Int16(v.Int[1]);
    const int final = a.ByteFinal ? static_cast<int>(v.Int[2]) : Int16(v.Int[2]);

    int compared = index;
    if (!resumed) {
        // A new loop, inside the running one if there is one.
        LoopEntry loop { 1, s.ProgramCounter, init, indexNumber, a.Letter1, a.Letter2, indexAt };
        loop.NextRow = a.NextRow;
        loop.Level = s.CallDepth;
        LoopStackOps::Push(s, loop);
        StoreIndex(s, loop, init);
        compared = init;
    }
    if (compared > final) {
        LoopStackOps::Pop(s);
        SkipLoop(s, a.NextRow);
    }
}

struct NextArgs {
    int ForRow; // the FOR whose NEXT search finds this NEXT, or -1
};

void RunNext(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    // A NEXT whose FOR has no running loop (entered by a jump, or left after the FOR's loop
    // ended) does nothing.
    const int at = LoopStackOps::Find(s, step.Args<NextArgs>().ForRow);
    if (at < 0)
        return;
    if (at > 0)
        LoopStackOps::Pop(s, at);
    LoopEntry* loop = s.LoopTable.Find(0);
    loop->LoopCount = static_cast<int>(static_cast<unsigned>(loop->LoopCount) + 1u);
    loop->Resumed = true;
    StoreIndex(s, *loop, loop->LoopCount);
    // The scan goes on with the FOR line.
    s.ProgramCounter = loop->ForLine - 1;
    s.Flags.ChainEnded = true;
}

} // namespace

void DecodeLoops(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] == 'F' && line.StartsWith("FOR")) {
        ForArgs a {};
        a.NextRow = FindNext(c.Program, c.Row);
        a.Letter1 = line[7];
        a.Letter2 = line[8];
        a.Operands.First(line, 2);
        a.Operands.Second(line, 2);
        a.ByteFinal = a.Operands.Operand(a.Operands.ThirdWord(line)).Width == 1;
        a.Operands.Seal();
        c.Add(Family::Loops, 0, &RunFor, a);
    } else if (line[0] == 'N' && line.StartsWith("NEXT")) {
        // FOR leaves the program counter where it was unless it ends the chain.
        c.Add(Family::Loops, 0, &RunNext, NextArgs { FindFor(c.Program, c.Row) });
    }
}

} // namespace quarel::engine
