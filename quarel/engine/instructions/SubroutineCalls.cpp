// "CALL" and the subroutine returns "END_SUBROUTINE_BLOCK", "RET" and "CRET" (and "RETI", the
// conditional return of an interrupt routine, tested here among them).
//
// A CALL must give its routine one actual per declared parameter; one with fewer or more stops
// RUN with the parameter error on the CALL line before anything is passed.
//
// CALL opens a level of CallStack with the caller's logic stack and its own parameter state,
// finds the block by its name or alias and continues on its header line, on the routine's own
// L memory. A return copies the in/outs and outputs from the routine's L memory to the actuals
// on the CALL line, closes the level, gives the caller's logic stack and L memory back and
// continues after the CALL line.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/decode/RoutineName.h"
#include "quarel/engine/instructions/Declarations.h"
#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/operands/ParameterTransfer.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/CallStackOps.h"

namespace quarel::engine {

namespace {

// The places of the family, in the order it tests a line.
enum Place { CallPlace, HeaderPlace, EndPlace, ReturnPlace, ConditionalReturnPlace };

// The last row the routine search may reach on the CPU; -1 where there is no limit.
int CallLineLimit(int cpuType)
{
    switch (cpuType) {
    case 212:
        return 512;
    case 214:
        return 2048;
    case 215:
    case 216:
    case 221:
    case 222:
        return 4096;
    case 224:
    case 226:
        return 8192;
    case 225:
        return 12288;
    case 227:
        return 16384;
    default:
        return -1;
    }
}

struct CallArgs {
    bool Found;
    bool Miscounted; // the actuals are not one per parameter of the routine found
    int Row; // the block's header, or where the search stopped
    int Slot; // the routine's place among the program's routines, for its L memory
};

void RunCall(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    const CallArgs& a = step.Args<CallArgs>();
    if (a.Miscounted) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    // A ninth level has no room: the box quotes the CALL line.
    if (!CallStackOps::OpenFrame(s, FrameKind::Call, s.ProgramCounter)) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    if (a.Found) {
        CallStackOps::Push(s, a.Slot, a.Row);
        s.ProgramCounter = a.Row; // the header line, accepted further down this family
        return;
    }
    // Not found: the box quotes the line where the search stopped.
    s.ProgramCounter = a.Row;
    s.Flags.SubroutineErrorFlag = 1;
}

// The actuals written on a CALL line: one after each comma that follows the called name (with its
// alias, if written), up to the line's end or a comment.
int ActualCount(LineView line)
{
    int column
        = OperandScanner::FindColumn(line, 7, [](char ch) { return ch == ' ' || ch == ',' || ch == '\t'; });
    if (line[column] != ',')
        return 0;
    int count = 0;
    for (; line[column] != '\0' && line[column] != '\t' && !(line[column] == '/' && line[column + 1] == '/');
         ++column)
        count += line[column] == ',' ? 1 : 0;
    return count;
}

// Copies one section's parameters back, from its recorded column of the calling line. The
// in/outs are read from where they were passed; the outputs follow on from there.
void CopyBack(Plc& plc, CallFrame& frame, const ParameterReturn& section, const ParameterTypeTable& types,
    bool fromPassedPosition)
{
    if (section.Count < 1)
        return;
    CallSite& calling = plc.Dispatch.Decoded().CallSiteAt(section.Line);
    if (!calling.IsComma(section.Column))
        return;
    if (fromPassedPosition)
        frame.LocalCursor = section.Cursor;
    frame.CallerColumn = section.Column + 2;
    ParameterTransfer transfer(plc.State, frame, calling);
    for (int i = 0; i < section.Count; ++i) {
        transfer.ReturnOutputParameters(types.Get(i));
        frame.CallerColumn = calling.NextComma(frame.CallerColumn);
        if (calling.IsEnd(frame.CallerColumn))
            break;
        frame.CallerColumn += 2;
    }
}

void Return(Plc& plc)
{
    PlcState& s = plc.State;
    // Nothing to return from, or the open level is an interrupt routine's.
    CallFrame* top = CallStackOps::Top(s, FrameKind::Call);
    if (!top) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    CallFrame& frame = *top;
    s.ProgramCounter = frame.ReturnLine; // the scan goes on after the CALL line
    // From the routine's L memory to the actuals, which name the caller's.
    CopyBack(plc, frame, frame.InOutReturn, frame.InOutTypes, true);
    CopyBack(plc, frame, frame.OutputReturn, frame.OutputTypes, false);
    CallStackOps::Pop(s, frame);
}

void RunReturn(Plc& plc, Step&)
{
    Return(plc);
}

void RunConditionalReturn(Plc& plc, Step&)
{
    if (plc.State.LogicStack[0] == 1)
        Return(plc);
}

void RunConditionalInterruptReturn(Plc& plc, Step&)
{
    if (plc.State.LogicStack[0] == 1)
        plc.Irq.ReturnFromInterrupt();
}

} // namespace

void DecodeSubroutineCalls(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] == 'C' && line.StartsWith("CALL")) {
        const int nameEnd = OperandScanner::FindColumn(
            line, 7, [](char ch) { return ch == ':' || ch == ' ' || ch == ','; });
        CallArgs a {};
        a.Row = c.Decoded.Routines().FindSubroutine(
            RoutineName::Slice(line, 7, nameEnd), CallLineLimit(c.CpuType), a.Found, a.Slot);
        a.Miscounted = a.Found && ActualCount(line) != DeclaredParameterCount(c.Program, a.Row);
        c.Add(Family::SubroutineCalls, CallPlace, &RunCall, a, false);
    }
    if (line[0] == 'S' && line.StartsWith("SUBRO"))
        c.Add(Family::SubroutineCalls, HeaderPlace, nullptr, false);
    if (line[0] == 'E' && line.StartsWith("END_S")) {
        // The CALL line it returns to matches nothing further down this family.
        c.Add(Family::SubroutineCalls, EndPlace, &RunReturn);
        return;
    }
    if (line[0] == 'R' && line.StartsWith("RET")) {
        c.Add(Family::SubroutineCalls, ReturnPlace,
            line[3] == 'I' ? &RunConditionalInterruptReturn : &RunConditionalReturn);
        return;
    }
    if (line[0] == 'C' && line.StartsWith("CRET") && line[4] != 'I')
        c.Add(Family::SubroutineCalls, ConditionalReturnPlace, &RunConditionalReturn);
}

} // namespace quarel::engine
