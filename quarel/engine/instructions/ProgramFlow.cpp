// "END", "MEND", "STOP", "WDR", "JMP" and "LBL": the instructions that end the pass, stop the
// PLC or continue at a label further down. None of them pushes or pops the logic stack. A jump
// past the NEXT of a running loop ends that loop.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/LoopStackOps.h"

namespace quarel::engine {

namespace {

// The last line a jump may reach on the CPU; -1 where there is no limit.
int JumpLineLimit(int cpuType)
{
    switch (cpuType) {
    case 212:
    case 221:
    case 222:
        return 512;
    case 214:
    case 224:
    case 225:
        return 2048;
    case 215:
    case 216:
        return 4096;
    default:
        return -1; // 226, 226 XM and no CPU chosen
    }
}

// Where the label search of a jump ends without a label: the main program's end, the end of a
// block, the start of a subroutine, or the end line.
bool EndsLabelSearch(LineView line)
{
    return line.StartsWith("MEND") || line.StartsWith("END_") || line.StartsWith("SUBR")
        || line.StartsWith("***");
}

struct JumpArgs {
    int Row; // where the label search ends
    bool GoalError;
};

// Forward only, one line at a time, from the jump itself; the goal error stops the search where it
// stands. A call, a return or an interrupt routine cannot be passed.
JumpArgs SearchLabel(const DecodeContext& c)
{
    const int target = OperandScanner::ScanByteNumber(c.Line, 7);
    const int limit = JumpLineLimit(c.CpuType);
    JumpArgs a { c.Row, target > 255 };
    for (;;) {
        const LineView line = c.Program.Row(a.Row);
        if (EndsLabelSearch(line)) {
            a.GoalError = true;
            break;
        }
        if (line.StartsWith("CALL") || line.StartsWith("RET") || line.StartsWith("INT")) {
            a.GoalError = true;
        } else if (line.StartsWith("LBL")) {
            const int label = OperandScanner::ScanByteNumber(line, 7);
            if (label > 255)
                a.GoalError = true;
            else if (label == target && !a.GoalError)
                break;
        }
        ++a.Row;
        if (limit >= 0 && a.Row > limit)
            a.GoalError = true;
        if (a.GoalError)
            break;
    }
    return a;
}

void RunJump(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    // A goal error raised before ends the search on its first line.
    if (s.Flags.GoalErrorFlag == 1) {
        ++s.ProgramCounter;
        return;
    }
    const JumpArgs& a = step.Args<JumpArgs>();
    if (a.GoalError)
        s.Flags.GoalErrorFlag = 1;
    else
        LoopStackOps::EndLoopsBefore(s, a.Row); // the loops whose NEXT it passes are left
    s.ProgramCounter = a.Row;
}

void RunEnd(Plc& plc, Step&)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] == 1) {
        if (s.CallDepth > 0)
            s.Flags.SubroutineErrorFlag = 1;
        s.ScanEndFlag = 1;
    } else {
        s.ScanEndFlag = 0;
    }
}

void RunStop(Plc& plc, Step&)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] == 1) {
        // The stop of an error box without the box: the time base and a countdown are kept.
        plc.Run.ErrorStop();
        s.ProgramCounter = 0;
    }
}

void RunMasterEnd(Plc& plc, Step&)
{
    plc.State.ScanEndFlag = 1;
}

// The places of the family, in the order it tests a line.
enum Place { EndPlace, StopPlace, WatchdogPlace, JumpPlace, MasterEndPlace, LabelPlace };

} // namespace

void DecodeMasterEnd(DecodeContext& c)
{
    if (c.Line.StartsWith("MEND"))
        c.Add(Family::MasterEnd, 0, &RunMasterEnd);
}

// Each test reads the line anew: after STOP or a jump moves the program counter, the tests
// after it look at the line it moved to.
void DecodeProgramFlow(DecodeContext& c)
{
    const LineView line = c.Line;
    constexpr Family F = Family::ProgramFlow;
    if (line[0] == 'E' && line.StartsWith("END") && line[3] != '_')
        c.Add(F, EndPlace, &RunEnd, false);
    if (line[0] == 'S' && line.StartsWith("STOP"))
        c.Add(F, StopPlace, &RunStop, false);
    if (line[0] == 'W' && line.StartsWith("WDR"))
        c.Add(F, WatchdogPlace, nullptr, false).Quiet = true;
    if (line[0] == 'J' && line.StartsWith("JMP "))
        c.Add(F, JumpPlace, &RunJump, SearchLabel(c), false);
    // A jump that found its label leaves the line to the label's own test below.
    if (line[0] == 'M' && line.StartsWith("MEND"))
        c.Add(F, MasterEndPlace, &RunMasterEnd, false);
    if (line[0] == 'L' && line.StartsWith("LBL "))
        c.Add(F, LabelPlace, nullptr, false).Quiet = true;
}

} // namespace quarel::engine
