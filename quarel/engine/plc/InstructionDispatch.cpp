/*
 * Runs a decoded line's steps through the handler chain, after handling the block keyword or
 * network header in front of them, and turns the error flags the steps leave into stop boxes.
 * RunSteps walks the steps by chain key and follows ProgramCounter when a step jumps.
 * ShowErrorStop shows the box and then calls ErrorStop.
 */
#include "quarel/engine/plc/InstructionDispatch.h"

#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

// What a network header's quiet line runs: what RunPrologue does first for a header.
void ClearLogicStack(Plc& plc, Step&)
{
    plc.State.LogicStack.fill(0);
}

// What a line runs whose instruction finds no operand where it reads one.
void RaiseParameterError(Plc& plc, Step&)
{
    plc.State.Flags.ParameterErrorFlag = 1;
}

} // namespace

InstructionDispatch::InstructionDispatch(Plc& plc, std::span<const ChainPlace> chain)
    : plc_(plc)
    , s_(plc.State)
    , decoded_(plc.State, chain, &ClearLogicStack, &RaiseParameterError)
{
}

void InstructionDispatch::RunSteps(DecodedLine* line, int firstKey, int lastKey)
{
    PlcState& s = s_;
    int row = s.ProgramCounter;
    int next = firstKey;
    // Steps are taken in key order, and next is the lowest key still allowed. After a jump, steps
    // of the new line at keys already passed are skipped.
    for (int i = 0; i < line->StepCount;) {
        Step& step = line->Steps[i];
        if (step.Key < next) {
            ++i;
            continue;
        }
        if (step.Key > lastKey)
            return;
        // Cleared before each step, so the flag reports only what the last step run leaves.
        s.Flags.UnrecognisedFlag = 0;
        if (step.NotExecutable)
            s.Flags.NotExecutableFlag = 1;
        if (step.Run)
            step.Run(plc_, step);
        // A step that ends the chain ends the line, even if later steps would match.
        if (s.Flags.ChainEnded)
            return;
        // EndsFamily skips the rest of the step's family of eight keys. For example, key 19 makes
        // next 24; otherwise next would be 20.
        next = step.EndsFamily ? (step.Key / KeysPerFamily + 1) * KeysPerFamily : step.Key + 1;
        // After a jump, the scan restarts at the first step of the new line but keeps next, so
        // only later chain places run there.
        if (s.ProgramCounter != row) {
            row = s.ProgramCounter;
            line = &decoded_.Line(row);
            i = 0;
        } else {
            ++i;
        }
    }
}

bool InstructionDispatch::RunPrologue(DecodedLine*& line)
{
    PlcState& s = s_;
    s.Flags.UnrecognisedFlag = 0;
    // MainHeader resets the loops. Network clears the logic stack and moves ProgramCounter to the
    // title's last row, ending the call when the decoded line marks the title as reaching the end.
    switch (line->Prologue) {
    case LinePrologue::None:
    case LinePrologue::Keyword:
        break;
    case LinePrologue::MainHeader:
        s.ResetLoops();
        break;
    case LinePrologue::Network: {
        s.LogicStack.fill(0);
        const int row = s.ProgramCounter;
        s.ProgramCounter = line->TitleEndRow;
        if (line->TitleReachesEnd)
            return false;
        if (s.ProgramCounter != row)
            line = &decoded_.Line(s.ProgramCounter);
        break;
    }
    }
    return true;
}

void InstructionDispatch::ShowErrorStops()
{
    // Every one of the five flags that is set shows its own box, in table order, so one line can
    // show several boxes and stops.
    const LineFlags flags = plc_.State.Flags;
    const struct {
        int Flag;
        LineError Error;
    } stops[] = {
        { flags.ParameterErrorFlag, LineError::Parameter },
        { flags.UnrecognisedFlag, LineError::Unrecognised },
        { flags.SubroutineErrorFlag, LineError::Subroutine },
        { flags.GoalErrorFlag, LineError::Goal },
        { flags.NotExecutableFlag, LineError::NotExecutable },
    };
    for (const auto& stop : stops)
        if (stop.Flag == 1)
            ShowErrorStop(stop.Error);
}

void InstructionDispatch::ShowErrorStop(LineError error)
{
    PlcState& s = plc_.State;
    // While DialogOpenFlag is 1, a peer RUN or STOP request from the clipboard exchange is
    // deferred.
    s.DialogOpenFlag = 1;
    // Nothing more runs inside a routine: while the box is open, the main program's L memory
    // is shown.
    s.ShowMainLocals();
    MessageBoxRequest box;
    box.Text = ErrorMessages::Format(error, s.CurrentLine().Text());
    box.Buttons = MessageBoxButtons::Ok;
    box.Icon = MessageBoxIcon::Exclamation;
    plc_.Host.ShowMessageBox(box);
    plc_.Run.ErrorStop();
}

} // namespace quarel::engine
