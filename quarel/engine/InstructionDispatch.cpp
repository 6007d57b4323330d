/*
 * Runs one program line at ProgramCounter through the handler chain. The constructor keeps the
 * chain's families and, for each character, a 64-bit mask of the families whose first characters
 * include it. ExecuteLine steps the time base, clears the line flags and lets AcceptKeywords
 * handle block keywords and network headers. It then calls only the families marked for the line's
 * first character. Any error flag left set becomes a message box followed by an error stop.
 */
#include "quarel/engine/InstructionDispatch.h"

#include "quarel/engine/ErrorMessages.h"
#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/InstructionChain.h"
#include "quarel/engine/instructions/TimeBase.h"

#include <bit>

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
    // The character just past the mnemonic decides, so "RETI" fails the test for "RET" and gets
    // its own check.
    const char next = line[static_cast<int>(mnemonic.size())];
    return next == ' ' || next == '\0';
}

// Where the skip over a network's title lines stops: a contact that opens the network, a
// NEXT, or an instruction that stands alone in a network.
bool EndsTitleSkip(LineView line)
{
    switch (line[0]) {
    case 'L':
        // A prefix test, so any line that starts with "LD" ends the skip.
        return line.StartsWith("LD") || IsMnemonic(line, "LBL");
    case 'N':
        return line.StartsWith("NEXT");
    case 'E':
        return IsMnemonic(line, "ENI");
    case 'D':
        return IsMnemonic(line, "DISI");
    case 'M':
        return IsMnemonic(line, "MEND");
    case 'R':
        return IsMnemonic(line, "RET") || IsMnemonic(line, "RETI");
    default:
        return false;
    }
}

} // namespace

InstructionDispatch::InstructionDispatch(Plc& plc)
    : plc_(plc)
{
    // One character set per kept family, kept parallel to chain_.
    std::vector<std::bitset<256>> firstCharacters;
    for (const ChainPlace& place : InstructionChain::Places()) {
        // A place with no family gets no index and no bit.
        if (!place.Family)
            continue;
        std::bitset<256> characters;
        // Cast so that characters above 127 index 128..255 rather than going negative.
        for (const char* c = place.FirstCharacters; *c != '\0'; ++c)
            characters.set(static_cast<unsigned char>(*c));
        chain_.push_back(place.Family);
        firstCharacters.push_back(characters);
    }
    Rebuild(firstCharacters);
}

std::vector<InstructionFamily> InstructionDispatch::Chain() const
{
    return chain_;
}

void InstructionDispatch::ReplaceChain(const std::vector<InstructionFamily>& families)
{
    chain_ = families;
    // Every family is marked for every character, so a test's handlers see each line whatever it
    // starts with.
    Rebuild(std::vector<std::bitset<256>>(families.size(), std::bitset<256>().set()));
}

void InstructionDispatch::Rebuild(const std::vector<std::bitset<256>>& firstCharacters)
{
    // Families past MaxFamilies are dropped; each remaining family i owns bit i of the masks.
    if (chain_.size() > MaxFamilies)
        chain_.resize(MaxFamilies);
    // Cleared first, so a character that no family claims gives mask 0 and no family runs on it.
    familiesFor_.fill(0);
    // For example, family 2 with first characters "LA" adds 4 to the masks of 'L' and 'A'.
    for (std::size_t i = 0; i < chain_.size(); ++i)
        for (int c = 0; c < 256; ++c)
            if (firstCharacters[i].test(static_cast<std::size_t>(c)))
                familiesFor_[static_cast<std::size_t>(c)] |= std::uint64_t { 1 } << i;
}

// Clears UnrecognisedFlag for the keywords it knows and returns true for every line except one
// case: a network header whose title lines run into "END_" or "***" returns false, and the line
// ends before the chain.
bool InstructionDispatch::AcceptKeywords()
{
    PlcState& s = plc_.State;
    const LineView line = s.CurrentLine();
    int& unrecognised = s.Flags.UnrecognisedFlag;
    switch (line[0]) {
    case ' ':
        unrecognised = 0;
        return true;
    case 'O':
        if (line.StartsWith("ORGANIZATION_BLOCK")) {
            unrecognised = 0;
            if (line.Equals("ORGANIZATION_BLOCK OB1") || line.Equals("ORGANIZATION_BLOCK, OB1")
                || line.Equals("ORGANIZATION_BLOCK PRINCIPAL:OB1")
                || line.Equals("ORGANIZATION_BLOCK MAIN:OB1")) {
                // Only these four exact spellings reset the loops; any other ORGANIZATION_BLOCK
                // line is just recognised.
                s.ResetLoops();
            }
        }
        return true;
    case 'T':
        if (line.StartsWith("TITLE"))
            unrecognised = 0;
        return true;
    case 'B':
        if (line.Equals("BEGIN"))
            unrecognised = 0;
        return true;
    case 'E':
        if (line.Equals("END_ORGANIZATION_BLOCK") || line.StartsWith("END_SU"))
            unrecognised = 0;
        return true;
    case 'S':
        if (line.StartsWith("SUBROU"))
            unrecognised = 0;
        return true;
    case 'I':
        if (line.StartsWith("INTERR"))
            unrecognised = 0;
        return true;
    case 'N':
        // Only 'N' goes on to the network test; every other first character has already returned.
        break;
    default:
        return true;
    }
    if (!IsNetworkHeader(line))
        return true;
    unrecognised = 0;
    // A network header starts with an empty logic stack.
    s.LogicStack = {};
    // Title and comment lines after a header are passed over without being executed.
    for (;;) {
        const LineView next = s.Program.Row(s.ProgramCounter + 1);
        if (EndsTitleSkip(next))
            return true;
        if (next.StartsWith("END_") || next.StartsWith("***"))
            return false;
        // This leaves ProgramCounter on the last title line, or on the header when none follows,
        // so the chain then runs on that line.
        ++s.ProgramCounter;
    }
}

void InstructionDispatch::ExecuteLine()
{
    PlcState& s = plc_.State;
    // The time base is stepped for every line, including comments and lines that end in the
    // prologue.
    TimeBase::StepTimeBase(s);
    // Each line starts from default flags, so errors from the line before never carry over.
    s.Flags = LineFlags {};
    if (!AcceptKeywords())
        return;
    // A comment returns before the error check, so it never raises a box.
    if (s.CurrentLine().StartsWith("//"))
        return;
    // Only the families that may match the line's first character are called, in chain order;
    // after one moves ProgramCounter, those after it that may match the new line.
    int row = s.ProgramCounter;
    std::uint64_t pending = familiesFor_[s.CurrentLine().Code(0)];
    while (pending != 0) {
        // The lowest set bit is the earliest remaining family in chain order. Clearing it turns
        // pending 0b1010 into 0b1000 after running family 1.
        const int i = std::countr_zero(pending);
        pending &= pending - 1;
        chain_[static_cast<std::size_t>(i)](plc_);
        if (s.Flags.ChainEnded)
            break;
        // A family moved ProgramCounter. The mask is rebuilt for the new line, keeping only
        // families after i, so none at or before i runs again in this call.
        if (s.ProgramCounter != row) {
            row = s.ProgramCounter;
            // For example, i = 2 keeps bits 3 and up; when i is the last family, nothing later
            // remains and pending becomes 0.
            const std::uint64_t later = i + 1 < MaxFamilies ? ~std::uint64_t { 0 } << (i + 1) : 0;
            pending = familiesFor_[s.CurrentLine().Code(0)] & later;
        }
    }
    const LineFlags& f = s.Flags;
    if ((f.ParameterErrorFlag | f.UnrecognisedFlag | f.SubroutineErrorFlag | f.GoalErrorFlag
            | f.NotExecutableFlag)
        != 0)
        ShowErrorStops();
}

void InstructionDispatch::ShowErrorStops()
{
    // A copy, so the list of boxes is fixed by the flags the line left.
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
    // Each flag equal to 1 shows its own box and error stop, in this fixed order; two raised flags
    // give two boxes and two stops.
    for (const auto& stop : stops)
        if (stop.Flag == 1)
            ShowErrorStop(stop.Error);
}

void InstructionDispatch::ShowErrorStop(LineError error)
{
    PlcState& s = plc_.State;
    // Marked open before the box is requested.
    s.DialogOpenFlag = 1;
    MessageBoxRequest box;
    box.Text = ErrorMessages::Format(error, s.CurrentLine().Text());
    box.Buttons = MessageBoxButtons::Ok;
    box.Icon = MessageBoxIcon::Exclamation;
    plc_.Host.ShowMessageBox(box);
    // The stop follows the box for this error.
    plc_.Run.ErrorStop();
}

} // namespace quarel::engine
