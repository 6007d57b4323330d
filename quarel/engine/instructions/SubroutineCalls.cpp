// "CALL" and the subroutine returns "END_SUBROUTINE_BLOCK", "RET" and "CRET" (and "RETI", the
// conditional return of an interrupt routine, tested here among them).
//
// CALL opens a level of CallStack with the caller's logic stack and its own parameter state,
// finds the block by its name or alias and continues on its header line. A return closes the
// level, gives the caller's logic stack back, continues after the CALL line and copies the
// in/outs and outputs from L memory to the actuals on the CALL line.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CallStackOps.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/ParameterTransfer.h"
#include "quarel/engine/instructions/RoutineName.h"
#include "quarel/engine/memory/OperandScanner.h"

namespace quarel::engine {

namespace {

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

// "SUBROUTINE_BLOCK SBR_0:SBR0": the name from column 17 up to the ':', the alias after it up
// to a TAB; either one names the block, exactly as written.
bool NamesBlock(LineView header, const RoutineName& called)
{
    const int colon = OperandScanner::FindColumn(header, 17, [](char c) { return c == ':'; });
    if (called.Equals(header, 17, colon))
        return true;
    if (header[colon] != ':')
        return false;
    const int end = OperandScanner::FindColumn(header, colon + 1, [](char c) { return c == '\t'; });
    return called.Equals(header, colon + 1, end);
}

void Call(PlcState& s)
{
    // A ninth level has no room: the box quotes the CALL line.
    CallFrame* frame = CallStackOps::OpenFrame(s, FrameKind::Call, s.ProgramCounter);
    if (!frame) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    const LineView line = s.CurrentLine();
    const int nameEnd
        = OperandScanner::FindColumn(line, 7, [](char c) { return c == ':' || c == ' ' || c == ','; });
    const RoutineName called(line, 7, nameEnd);

    const int limit = CallLineLimit(s.CpuType);
    int row = 0;
    for (;;) {
        const LineView candidate = s.Program.Row(row);
        if (candidate.StartsWith("***"))
            break;
        if (candidate.StartsWith("SUBR") && NamesBlock(candidate, called)) {
            CallStackOps::Push(s);
            s.ProgramCounter = row; // the header line, accepted further down this family
            return;
        }
        ++row;
        if (limit >= 0 && row > limit)
            break;
    }
    // Not found: the box quotes the line where the search stopped.
    s.ProgramCounter = row;
    s.Flags.SubroutineErrorFlag = 1;
}

// Copies one section's parameters back, from its recorded column of the calling line. The
// in/outs are read from where they were passed; the outputs follow on from there.
void CopyBack(PlcState& s, CallFrame& frame, const ParameterReturn& section, const ParameterTypeTable& types,
    bool fromPassedPosition)
{
    const LineView calling = s.Program.Row(section.Line);
    if (section.Count < 1 || calling[section.Column] != ',')
        return;
    if (fromPassedPosition)
        frame.LocalCursor = section.Cursor;
    frame.CallerColumn = section.Column + 2;
    ParameterTransfer transfer(s, frame);
    for (int i = 0; i < section.Count; ++i) {
        transfer.ReturnOutputParameters(section.Line, types.Get(i));
        frame.CallerColumn
            = OperandScanner::FindColumn(calling, frame.CallerColumn, [](char c) { return c == ','; });
        if (calling[frame.CallerColumn] == '\0')
            break;
        frame.CallerColumn += 2;
    }
}

void Return(PlcState& s)
{
    // Nothing to return from, or the open level is an interrupt routine's.
    CallFrame* top = CallStackOps::Top(s, FrameKind::Call);
    if (!top) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    CallFrame& frame = *top;
    CallStackOps::Pop(s, frame);
    s.ProgramCounter = frame.ReturnLine; // the scan goes on after the CALL line
    CopyBack(s, frame, frame.InOutReturn, frame.InOutTypes, true);
    CopyBack(s, frame, frame.OutputReturn, frame.OutputTypes, false);
}

} // namespace

void SubroutineCalls(Plc& plc)
{
    PlcState& s = plc.State;
    LineView line = s.CurrentLine();
    int& unrecognised = s.Flags.UnrecognisedFlag;
    if (line[0] == 'C' && line.StartsWith("CALL")) {
        unrecognised = 0;
        if (s.LogicStack[0] == 1) {
            Call(s);
            line = s.CurrentLine();
        }
    }
    if (line[0] == 'S' && line.StartsWith("SUBRO"))
        unrecognised = 0;
    if (line[0] == 'E' && line.StartsWith("END_S")) {
        unrecognised = 0;
        Return(s);
        return; // the CALL line it returns to matches nothing below
    }
    if (line[0] == 'R' && line.StartsWith("RET")) {
        unrecognised = 0;
        if (line[3] == 'I') {
            if (s.LogicStack[0] == 1)
                plc.Irq.ReturnFromInterrupt();
        } else if (s.LogicStack[0] == 1) {
            Return(s);
        }
        return;
    }
    if (line[0] == 'C' && line.StartsWith("CRET") && line[4] != 'I') {
        unrecognised = 0;
        if (s.LogicStack[0] == 1)
            Return(s);
    }
}

} // namespace quarel::engine
