// "FOR INDX, INIT, FINAL" and "NEXT": a loop runs its body while the index is at most FINAL.
// NEXT counts the index on and returns to the line before the FOR, normally the contact that
// enables it; a FOR whose loop has ended continues after its own NEXT. After either moves the
// program counter no further handler acts on the line.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"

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

// Entry 0 leaves the table; the pass continues after the loop's NEXT, or ends when it has none.
void EndLoop(PlcState& s)
{
    for (int i = 0; i < 7; ++i)
        s.LoopTable.Set(i, s.LoopTable.Get(i + 1));
    s.LoopTable.Set(7, {});
    if (s.LoopDepth > 0)
        --s.LoopDepth;
    const int next = FindNext(s.Program, s.ProgramCounter);
    if (next < 0)
        s.ScanEndFlag = 1;
    else
        s.ProgramCounter = next;
    s.Flags.ChainEnded = true;
}

void For(PlcState& s)
{
    s.Flags.UnrecognisedFlag = 0;
    const LoopEntry running = s.LoopTable.Get(0);
    const bool thisLoop = running.Active == 1 && running.ForLine == s.ProgramCounter;
    if (s.LogicStack[0] != 1) {
        // A loop whose enabling contact has gone off ends here.
        if (thisLoop)
            EndLoop(s);
        return;
    }

    OperandReader reader(s);
    const int index = reader.ReadWordOperand1();
    const Location indexAt = s.FirstOperandLocation;
    const int indexNumber = s.FirstOperandNumber;
    const int init = reader.ReadWordOperand2();
    const int final = reader.ReadByteOperand3();

    int compared = index;
    if (!thisLoop) {
        // A new loop, inside the running one if there is one; the outermost of nine is lost.
        if (running.Active == 1)
            for (int i = 7; i > 0; --i)
                s.LoopTable.Set(i, s.LoopTable.Get(i - 1));
        const LineView line = s.CurrentLine();
        const LoopEntry loop { 1, s.ProgramCounter, init, indexNumber, line[7], line[8], indexAt };
        s.LoopTable.Set(0, loop);
        if (s.LoopDepth < s.LoopTable.Size)
            ++s.LoopDepth;
        StoreIndex(s, loop, init);
        compared = init;
    }
    if (compared > final)
        EndLoop(s);
}

void Next(PlcState& s)
{
    s.Flags.UnrecognisedFlag = 0;
    LoopEntry* loop = s.LoopTable.Find(0);
    if (loop->Active != 1)
        return;
    loop->LoopCount = static_cast<int>(static_cast<unsigned>(loop->LoopCount) + 1u);
    StoreIndex(s, *loop, loop->LoopCount);
    // The scan goes on with the line before the FOR; never before line 0.
    s.ProgramCounter = loop->ForLine >= 1 ? loop->ForLine - 2 : -1;
    s.Flags.ChainEnded = true;
}

} // namespace

void Loops(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    if (line[0] == 'F' && line.StartsWith("FOR"))
        For(s);
    // FOR leaves the program counter where it was unless it ends the chain.
    else if (line[0] == 'N' && line.StartsWith("NEXT"))
        Next(s);
}

} // namespace quarel::engine
