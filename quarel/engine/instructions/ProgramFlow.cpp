// "END", "MEND", "STOP", "WDR", "JMP" and "LBL": the instructions that end the pass, stop the
// PLC or continue at a label further down. None of them pushes or pops the logic stack.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandScanner.h"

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

// Forward only, one line at a time, from the jump itself; the goal error stops the search where it
// stands. A call, a return or an interrupt routine cannot be passed.
void Jump(PlcState& s)
{
    const int target = OperandScanner::ScanByteNumber(s.CurrentLine(), 7);
    const int limit = JumpLineLimit(s.CpuType);
    int& goal = s.Flags.GoalErrorFlag;
    if (target > 255)
        goal = 1;
    int row = s.ProgramCounter;
    for (;;) {
        const LineView line = s.Program.Row(row);
        if (EndsLabelSearch(line)) {
            goal = 1;
            break;
        }
        if (line.StartsWith("CALL") || line.StartsWith("RET") || line.StartsWith("INT")) {
            goal = 1;
        } else if (line.StartsWith("LBL")) {
            const int label = OperandScanner::ScanByteNumber(line, 7);
            if (label > 255)
                goal = 1;
            else if (label == target && goal == 0)
                break;
        }
        ++row;
        if (limit >= 0 && row > limit)
            goal = 1;
        if (goal == 1)
            break;
    }
    s.ProgramCounter = row;
}

} // namespace

void MasterEnd(Plc& plc)
{
    PlcState& s = plc.State;
    if (s.CurrentLine().StartsWith("MEND")) {
        s.Flags.UnrecognisedFlag = 0;
        s.ScanEndFlag = 1;
    }
}

void ProgramFlow(Plc& plc)
{
    PlcState& s = plc.State;
    LineView line = s.CurrentLine();
    const int in = s.LogicStack[0];
    if (line[0] == 'E' && line.StartsWith("END") && line[3] != '_') {
        s.Flags.UnrecognisedFlag = 0;
        if (in == 1) {
            if (s.CallDepth > 0)
                s.Flags.SubroutineErrorFlag = 1;
            s.ScanEndFlag = 1;
        } else {
            s.ScanEndFlag = 0;
        }
    }
    if (line[0] == 'S' && line.StartsWith("STOP")) {
        s.Flags.UnrecognisedFlag = 0;
        if (in == 1) {
            // The stop of an error box without the box: the time base and a countdown are kept.
            plc.Run.ErrorStop();
            s.ProgramCounter = 0;
            line = s.CurrentLine();
        }
    }
    if (line[0] == 'W' && line.StartsWith("WDR"))
        s.Flags.UnrecognisedFlag = 0;
    if (line[0] == 'J' && line.StartsWith("JMP ")) {
        s.Flags.UnrecognisedFlag = 0;
        if (in == 1) {
            Jump(s);
            line = s.CurrentLine();
        }
    }
    // A jump that found its label leaves the line to the label's own test below.
    if (line[0] == 'M' && line.StartsWith("MEND")) {
        s.Flags.UnrecognisedFlag = 0;
        s.ScanEndFlag = 1;
    }
    if (line[0] == 'L' && line.StartsWith("LBL "))
        s.Flags.UnrecognisedFlag = 0;
}

} // namespace quarel::engine
