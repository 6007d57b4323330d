/*
 * Decodes each program line once into a DecodedLine. Decoding records its prologue kind, comment
 * and end-of-pass marks, and where its network title skip ends. It also stores the steps made by
 * every chain place whose first characters include the line's first character. It then marks
 * simple and quiet lines with their start flags, for ExecuteLine's short paths. Steps live in
 * fixed-size blocks that Restart reuses. Restart also bumps the epoch that Decode stamps on each
 * line, and drops the routine directory, call sites and kept texts, which are built again on
 * demand.
 */
#include "quarel/engine/decode/DecodedProgram.h"

#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/operands/OperandForm.h"

#include <algorithm>
#include <cassert>
#include <cstring>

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
    switch (line[0]) {
    case 'L':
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

// Classifies the same keywords that AcceptKeywords acts on, returning a kind instead of acting.
LinePrologue PrologueOf(LineView line)
{
    switch (line[0]) {
    case ' ':
        // A line whose mnemonic was deleted is no keyword: nothing recognises it.
        return OperandForm::LacksMnemonic(line.Text()) ? LinePrologue::None : LinePrologue::Keyword;
    case 'O':
        if (!line.StartsWith("ORGANIZATION_BLOCK"))
            return LinePrologue::None;
        if (line.Equals("ORGANIZATION_BLOCK OB1") || line.Equals("ORGANIZATION_BLOCK, OB1")
            || line.Equals("ORGANIZATION_BLOCK PRINCIPAL:OB1") || line.Equals("ORGANIZATION_BLOCK MAIN:OB1"))
            return LinePrologue::MainHeader;
        return LinePrologue::Keyword;
    case 'T':
        return line.StartsWith("TITLE") ? LinePrologue::Keyword : LinePrologue::None;
    case 'B':
        return line.Equals("BEGIN") ? LinePrologue::Keyword : LinePrologue::None;
    case 'E':
        // END_ORGANIZATION_BLOCK must match exactly; any line starting with "END_SU" counts.
        return line.Equals("END_ORGANIZATION_BLOCK") || line.StartsWith("END_SU") ? LinePrologue::Keyword
                                                                                  : LinePrologue::None;
    case 'S':
        return line.StartsWith("SUBROU") ? LinePrologue::Keyword : LinePrologue::None;
    case 'I':
        return line.StartsWith("INTERR") ? LinePrologue::Keyword : LinePrologue::None;
    case 'N':
        return IsNetworkHeader(line) ? LinePrologue::Network : LinePrologue::None;
    default:
        return LinePrologue::None;
    }
}

} // namespace

DecodedProgram::DecodedProgram(const PlcState& state, std::span<const ChainPlace> chain,
    Step::RunFunction clearStack, Step::RunFunction parameterError)
    : s_(state)
    , chain_(chain.begin(), chain.end())
    , parameterError_(parameterError)
{
    assert(chain_.size() <= static_cast<std::size_t>(InstructionChain::MaxPlaces)
        && "a chain of more places than a step's key tells apart");
    // A family's place: the first one that names it.
    firstKeys_.fill(NoPlace);
    // Walks from the last place to the first, so the earliest place naming an id writes last and
    // wins. Each place gets eight keys: place 3 starts at key 24. Ids that no place names keep
    // NoPlace.
    for (std::size_t place = chain_.size(); place-- > 0;)
        firstKeys_[static_cast<std::uint8_t>(chain_[place].Id)] = static_cast<std::uint8_t>(place * 8);
    // Does nothing; stands in for a missing Run and serves as the quiet step of comments and
    // keywords.
    nothing_.Run = [](Plc&, Step&) {};
    clearStack_.Run = clearStack;
    Restart();
}

DecodedProgram::~DecodedProgram() = default;

void DecodedProgram::Restart()
{
    revision_ = s_.Program.Revision();
    const int endRow = s_.Program.EndRow();
    // EndRow is clamped to the last row there is; with RowCount 1000 and EndRow 1000, lastRow_ is
    // 999.
    lastRow_ = static_cast<unsigned>(endRow < ProgramText::RowCount ? endRow : ProgramText::RowCount - 1);
    usedRows_ = std::min(static_cast<unsigned>(s_.Program.UsedRows()), lastRow_ + 1);
    // Room for every row with text; it only grows.
    if (lines_.size() < usedRows_)
        lines_.resize(usedRows_);
    cpuType_ = s_.CpuType;
    cpuFamilyLevel_ = s_.CpuFamilyLevel;
    // When the epoch wraps to 0, every stamp is reset to 0 and counting restarts at 1, so no line
    // from an earlier round matches.
    if (++epoch_ == 0) {
        for (DecodedLine& line : lines_)
            line.Epoch = 0;
        end_.Epoch = 0;
        empty_.Epoch = 0;
        epoch_ = 1;
    }
    // Blocks stay allocated and are filled again from the start, overwriting the steps of lines
    // decoded before.
    stepBlock_ = 0;
    stepsUsed_ = 0;
    routines_.reset();
    // Only the rows that got a call site are visited, through callSiteRows_.
    for (int row : callSiteRows_)
        callSites_[static_cast<std::size_t>(row)].reset();
    callSiteRows_.clear();
    texts_.clear();
}

void DecodedProgram::Decode(int row, DecodedLine& line)
{
    const ProgramText& program = s_.Program;
    const LineView text = program.Row(row);
    line = DecodedLine {};
    line.Prologue = PrologueOf(text);
    line.Comment = text.StartsWith("//");
    line.EndsPass = text.StartsWith("END_O") || text.StartsWith("***");
    if (line.Prologue == LinePrologue::Network) {
        // Title and comment lines after a header are passed over without being executed.
        const TitleSkip skip = SkipTitle(program, row);
        line.TitleEndRow = skip.EndRow;
        line.TitleReachesEnd = skip.ReachesEnd;
    }

    DecodeContext context(*this, program, row, text, s_.CpuType, s_.CpuFamilyLevel, firstKeys_);
    const char first = text[0];
    // In chain order. The '\0' guard matters because strchr finds the terminator, which would
    // otherwise run every decoder on an empty line.
    for (const ChainPlace& place : chain_)
        if (first != '\0' && std::strchr(place.FirstCharacters, first))
            place.Decoder(context);
    line.StepCount = static_cast<std::uint8_t>(context.StepCount());
    // Steps are copied out of the context into block storage owned by this object.
    line.Steps = NewSteps(context.StepCount());
    for (int i = 0; i < context.StepCount(); ++i)
        line.Steps[i] = context.StepAt(i);
    // An instruction whose operands do not read as the PLC writes them does nothing but raise
    // the parameter error, which stops the PLC on it.
    if (line.Prologue == LinePrologue::None && line.StepCount != 0
        && InstructionChain::MiswritesOperands(text)) {
        // Every step's Run is replaced and none stays quiet, so running the line only raises the
        // error.
        for (int i = 0; i < line.StepCount; ++i) {
            line.Steps[i].Run = parameterError_;
            line.Steps[i].Quiet = false;
        }
    }
    // Simple needs simpleLines_, no prologue, no comment and exactly one step.
    line.Simple = simpleLines_ && line.Prologue == LinePrologue::None && !line.Comment && line.StepCount == 1;
    if (line.Simple) {
        Step& step = line.Steps[0];
        line.StartFlags.UnrecognisedFlag = 0;
        // The start flags carry the not-executable error straight from the step, which the short
        // path then reports.
        line.StartFlags.NotExecutableFlag = step.NotExecutable ? 1 : 0;
        if (!step.Run)
            step.Run = nothing_.Run;
        // A step that ends the pass or is not executable keeps its line from being quiet.
        line.Quiet = step.Quiet && !step.NotExecutable && !line.EndsPass;
        line.QuietStep = &step;
    } else if (simpleLines_ && !line.EndsPass) {
        // A comment ends the call with the line unrecognised, and without a box.
        if (line.Prologue == LinePrologue::None && line.Comment) {
            line.Quiet = true;
            line.QuietStep = &nothing_;
        } else if (line.Prologue == LinePrologue::Keyword && !line.Comment && line.StepCount == 0) {
            line.Quiet = true;
            line.StartFlags.UnrecognisedFlag = 0;
            line.QuietStep = &nothing_;
        } else if (line.Prologue == LinePrologue::Network && line.TitleEndRow == row && !line.TitleReachesEnd
            && !line.Comment && line.StepCount == 0) {
            line.Quiet = true;
            line.StartFlags.UnrecognisedFlag = 0;
            line.QuietStep = &clearStack_;
        }
    }
    line.Epoch = epoch_;
}

// Returns the last row passed over and whether the line after it ends a block. Unlike
// AcceptKeywords' skip, a line that reads as an unknown statement also stops it.
DecodedProgram::TitleSkip DecodedProgram::SkipTitle(const ProgramText& program, int row)
{
    for (int pc = row;; ++pc) {
        const LineView next = program.Row(pc + 1);
        if (EndsTitleSkip(next))
            return { pc, false };
        if (next.StartsWith("END_") || next.StartsWith("***"))
            return { pc, true };
        if (InstructionChain::ReadsAsUnknownStatement(next))
            return { pc, false };
    }
}

Step* DecodedProgram::NewSteps(int count)
{
    // When the count would not fit in the current block, a fresh block is used, so a line's steps
    // always stay contiguous.
    if (stepBlock_ < stepBlocks_.size() && stepsUsed_ + count > StepsPerBlock) {
        ++stepBlock_;
        stepsUsed_ = 0;
    }
    if (stepBlock_ == stepBlocks_.size())
        stepBlocks_.push_back(std::make_unique_for_overwrite<Step[]>(StepsPerBlock));
    Step* steps = stepBlocks_[stepBlock_].get() + stepsUsed_;
    stepsUsed_ += count;
    return steps;
}

const RoutineDirectory& DecodedProgram::Routines()
{
    KeepCurrent();
    // Built from the program text on the first request after each Restart.
    if (!routines_)
        routines_.emplace(s_.Program);
    return *routines_;
}

CallSite& DecodedProgram::CallSiteAt(int row)
{
    KeepCurrent();
    // Every row outside 0..RowCount-1 shares the extra slot RowCount; row -1 uses slot RowCount.
    const int slot = (row >= 0 && row < ProgramText::RowCount) ? row : ProgramText::RowCount;
    if (callSites_.size() <= static_cast<std::size_t>(slot))
        callSites_.resize(static_cast<std::size_t>(slot) + 1);
    std::unique_ptr<CallSite>& site = callSites_[static_cast<std::size_t>(slot)];
    if (!site) {
        site = std::make_unique<CallSite>(s_.Program.Row(row));
        // Recorded so Restart can reset exactly these slots.
        callSiteRows_.push_back(slot);
    }
    return *site;
}

const std::string& DecodedProgram::Keep(std::string text)
{
    // Kept until the next Restart clears texts_.
    return texts_.emplace_back(std::move(text));
}

} // namespace quarel::engine
