#include "quarel/engine/InstructionDispatch.h"

#include "quarel/engine/ErrorMessages.h"
#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/InstructionChain.h"
#include "quarel/engine/instructions/TimeBase.h"

namespace quarel::engine {

namespace {

bool IsNetworkHeader(LineView line)
{
    return line.StartsWith("NETWORK") || line.StartsWith("Network");
}

// A mnemonic followed by a blank or the end of the line.
bool IsMnemonic(LineView line, std::string_view mnemonic)
{
    if (!line.StartsWith(mnemonic))
        return false;
    const char next = line[static_cast<int>(mnemonic.size())];
    return next == ' ' || next == '\0';
}

// Where the skip over a network's title lines stops: a contact that opens the network, a
// NEXT, or an instruction that stands alone in a network.
bool EndsTitleSkip(LineView line)
{
    if (line.StartsWith("LD") || line.StartsWith("NEXT"))
        return true;
    for (std::string_view m : { "ENI", "DISI", "LBL", "MEND", "RET", "RETI" })
        if (IsMnemonic(line, m))
            return true;
    return false;
}

} // namespace

InstructionDispatch::InstructionDispatch(Plc& plc) : plc_(plc)
{
    for (const ChainPlace& place : InstructionChain::Places())
        if (place.Family)
            chain_.push_back(place.Family);
}

bool InstructionDispatch::AcceptKeywords()
{
    PlcState& s = plc_.State;
    const LineView line = s.CurrentLine();
    int& unrecognised = s.Flags.UnrecognisedFlag;
    switch (line[0]) {
    case ' ': unrecognised = 0; break;
    case 'O':
        if (line.StartsWith("ORGANIZATION_BLOCK")) {
            unrecognised = 0;
            if (line.Equals("ORGANIZATION_BLOCK OB1") || line.Equals("ORGANIZATION_BLOCK, OB1")
                || line.Equals("ORGANIZATION_BLOCK PRINCIPAL:OB1") || line.Equals("ORGANIZATION_BLOCK MAIN:OB1")) {
                s.LoopTable = {};
                s.LoopDepth = 0;
            }
        }
        break;
    case 'T':
        if (line.StartsWith("TITLE"))
            unrecognised = 0;
        break;
    case 'B':
        if (line.Equals("BEGIN"))
            unrecognised = 0;
        break;
    case 'N':
        if (IsNetworkHeader(line)) {
            unrecognised = 0;
            s.LogicStack = {};
        }
        break;
    case 'E':
        if (line.Equals("END_ORGANIZATION_BLOCK") || line.StartsWith("END_SU"))
            unrecognised = 0;
        break;
    case 'S':
        if (line.StartsWith("SUBROU"))
            unrecognised = 0;
        break;
    case 'I':
        if (line.StartsWith("INTERR"))
            unrecognised = 0;
        break;
    default: break;
    }

    if (IsNetworkHeader(line)) {
        // Title and comment lines after a header are passed over without being executed.
        for (;;) {
            const LineView next = s.Program.Row(s.ProgramCounter + 1);
            if (EndsTitleSkip(next))
                break;
            if (next.StartsWith("END_") || next.StartsWith("***"))
                return false;
            ++s.ProgramCounter;
        }
    }
    return true;
}

void InstructionDispatch::ExecuteLine()
{
    PlcState& s = plc_.State;
    TimeBase::StepTimeBase(s);
    s.Flags = LineFlags {};
    if (!AcceptKeywords())
        return;
    if (s.CurrentLine().StartsWith("//"))
        return;
    for (InstructionFamily family : chain_) {
        family(plc_);
        if (s.Flags.ChainEnded)
            break;
    }
    ShowErrorStops();
}

void InstructionDispatch::ShowErrorStops()
{
    PlcState& s = plc_.State;
    const LineFlags flags = s.Flags;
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
    for (const auto& stop : stops) {
        if (stop.Flag != 1)
            continue;
        s.DialogOpenFlag = 1;
        MessageBoxRequest box;
        box.Text = ErrorMessages::Format(stop.Error, s.CurrentLine().Text());
        box.Buttons = MessageBoxButtons::Ok;
        box.Icon = MessageBoxIcon::Exclamation;
        plc_.Host.ShowMessageBox(box);
        plc_.Run.ErrorStop();
    }
}

} // namespace quarel::engine
