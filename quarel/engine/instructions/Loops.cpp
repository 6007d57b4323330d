// "FOR INDX, INIT, FINAL" and "NEXT": a loop runs its body while the index is at most FINAL,
// all three INTs (FINAL may also name a byte). Whether a loop runs follows from one evaluation of
// its enable: a FOR that finds it on starts the loop, NEXT counts the index on and returns to the
// FOR itself, and the FOR of a running loop goes on whatever the line before it gives. A FOR not
// enabled, or whose loop has ended, continues after its own NEXT. After either moves the program
// counter no further handler acts on the line.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/operands/OperandSequence.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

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
        } else if (line.StartsWith("END_") || line.StartsWith("SUBR") || line.StartsWith("INTERR")
            || line.StartsWith("***")) {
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

// The pass continues after the loop's NEXT, or ends when it has none.
void SkipLoop(PlcState& s, int nextRow)
{
    if (nextRow < 0)
        s.ScanEndFlag = 1;
    else
        s.ProgramCounter = nextRow;
    s.Flags.ChainEnded = true;
}

// Entry 0 leaves the table and the pass continues after the loop.
void EndLoop(PlcState& s, int nextRow)
{
    for (int i = 0; i < 7; ++i)
        s.LoopTable.Set(i, s.LoopTable.Get(i + 1));
    s.LoopTable.Set(7, {});
    if (s.LoopDepth > 0)
        --s.LoopDepth;
    SkipLoop(s, nextRow);
}

int Int16(std::uint32_t word)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(word));
}

void RunFor(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    ForArgs& a = step.Args<ForArgs>();
    const LoopEntry running = s.LoopTable.Get(0);
    const bool thisLoop = running.Active == 1 && running.ForLine == s.ProgramCounter;
    if (!thisLoop && s.LogicStack[0] != 1) {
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
    if (!thisLoop) {
        // A new loop, inside the running one if there is one; the outermost of nine is lost.
        if (running.Active == 1)
            for (int i = 7; i > 0; --i)
                s.LoopTable.Set(i, s.LoopTable.Get(i - 1));
        const LoopEntry loop { 1, s.ProgramCounter, init, indexNumber, a.Letter1, a.Letter2, indexAt };
        s.LoopTable.Set(0, loop);
        if (s.LoopDepth < s.LoopTable.Size)
            ++s.LoopDepth;
        StoreIndex(s, loop, init);
        compared = init;
    }
    if (compared > final)
        EndLoop(s, a.NextRow);
}

void RunNext(Plc& plc, Step&)
{
    PlcState& s = plc.State;
    LoopEntry* loop = s.LoopTable.Find(0);
    if (loop->Active != 1)
        return;
    loop->LoopCount = static_cast<int>(static_cast<unsigned>(loop->LoopCount) + 1u);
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
        c.Add(Family::Loops, 0, &RunNext);
    }
}

} // namespace quarel::engine
