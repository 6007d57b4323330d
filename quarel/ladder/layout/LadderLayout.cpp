#include "quarel/ladder/layout/LadderLayout.h"

#include "quarel/ladder/text/LadderCall.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>

namespace quarel::ladder {

using engine::ProgramText;
using Heading = LadderLayoutListener::Heading;

namespace {

constexpr int LastLine = ProgramText::RowCount - 1;

} // namespace

bool LadderLayout::IsBoxCode(int code)
{
    return codes::TimersAndBoxes.Holds(code) || codes::InterruptBoxes.Holds(code);
}

bool LadderLayout::IsCoilCode(int code)
{
    return InAny(
        code, { codes::Coils, { codes::Next, codes::Jmp }, { 355, 360 }, { codes::Reti, codes::Disi } });
}

bool LadderLayout::ReadsL60(LineView line)
{
    return LadderText::Span(line, 7, 12) == "L60.0";
}

bool LadderLayout::IsNetworkHeading(LineView line)
{
    return line.StartsWith("NETWO") || line.StartsWith("Netwo");
}

bool LadderLayout::ClosesNetwork(LineView next)
{
    return IsNetworkHeading(next) || next.StartsWith("SUBR") || next.StartsWith("INTE")
        || next.StartsWith("END_") || next.StartsWith("***");
}

LadderLayout::LadderLayout(const engine::ProgramText& program, LadderLayoutListener& listener, Choice choice)
    : program_(program)
    , listener_(listener)
    , choice_(std::move(choice))
{
}

void LadderLayout::Run()
{
    values_ = {};
    currentCode_ = 0;
    previousCode_ = 0;
    headed_ = false;
    placed_ = false;
    drawings_ = 0;
    // Lines before the first heading start a rung of their own at (0, 0).
    ResetNetwork(0, false);
    // The empty rows after the last instruction draw nothing and close no network.
    lastUsedRow_ = std::min(LastLine, program_.UsedRows() - 1);
    while (lastUsedRow_ >= 0 && Row(lastUsedRow_)[0] == '\0')
        --lastUsedRow_;
    for (int h = 0; h <= lastUsedRow_; ++h)
        h = LayOutLine(h);
    // A network is drawn at its end, whatever its last line.
    EndPending(lastUsedRow_);
}

void LadderLayout::RunFrom(int first, int drawing, const LadderLayoutValues& before)
{
    values_ = before;
    currentCode_ = 0;
    previousCode_ = 0;
    headed_ = false;
    placed_ = false;
    drawings_ = drawing;
    ResetNetwork(first, false);
    lastUsedRow_ = std::min(LastLine, program_.UsedRows() - 1);
    while (lastUsedRow_ >= 0 && Row(lastUsedRow_)[0] == '\0')
        --lastUsedRow_;
    for (int h = std::max(first, 0); h <= lastUsedRow_; ++h) {
        h = LayOutLine(h);
        if (listener_.Enough())
            return;
    }
    EndPending(lastUsedRow_);
}

void LadderLayout::ResetNetwork(int h, bool afterHeading)
{
    rung_.Clear(h, afterHeading);
    cursorColumn_ = 0;
    cursorRow_ = 0;
    ldLaidOut_ = false;
    lowestBranchRow_ = 0;
    lpsRows_ = {};
    openStackPoints_ = 0;
    parked_.clear();
    parkingGivenUp_ = false;
    nextParkingRow_ = ParkingRow;
    parkingLine_ = -1;
    counterInputsLeft_ = false;
    chainBelowParked_ = false;
    branchWirePending_ = false;
    enoWirePending_ = false;
    subtractPatternFlag_ = 0;
    outcome_ = Outcome::None;
    ldSeen_ = false;
    branchStartColumns_ = {};
    branchEndColumns_ = {};
    branchTopRows_ = {};
    branchBottomRows_ = {};
    afterOutput_ = false;
    boxRow_ = 0;
    boxRows_ = 2;
    callBox_ = false;
    wentOnBelowLine_ = -1;
    rungApartLine_ = -1;
    inRungApart_ = false;
    rung_.LaidOut = choice_(drawings_);
    goOnBelow_ = rung_.LaidOut == LadderRung::Layout::BelowOutputs;
    values_.ClearPins(false);
}

bool LadderLayout::OpensRung(int h) const
{
    return afterOutput_ && codes::LdGroup.Holds(LadderClassifier::PrefixCode(Row(h))) && !JoinsLogicBefore(h);
}

LadderLayout::StackWalk::StackWalk(const LadderLayout& layout, int h)
    : layout_(layout)
    , line_(h)
{
}

bool LadderLayout::StackWalk::Next()
{
    levels_ += change_;
    change_ = 0;
    // Logic deeper than the stack holds can no longer reach the levels below it.
    if (levels_ >= Depth)
        return false;
    for (++line_; line_ <= layout_.lastUsedRow_; ++line_) {
        const LineView line = layout_.Row(line_);
        if (line[0] == ' ' && line[1] == ' ')
            continue;
        if (ClosesNetwork(line))
            return false;
        code_ = LadderClassifier::PrefixCode(line);
        if (codes::LdGroup.Holds(code_) || line.StartsWith("LPS"))
            change_ = 1;
        else if (line.StartsWith("ALD") || line.StartsWith("OLD") || line.StartsWith("LPP"))
            change_ = -1;
        else if (codes::Counters.Holds(code_))
            change_ = code_ == codes::Ctud ? -2 : -1;
        return true;
    }
    return false;
}

bool LadderLayout::JoinsLogicBefore(int h) const
{
    bool afterOutput = false;
    for (StackWalk walk(*this, h); walk.Next();) {
        const LineView line = walk.Text();
        const int code = walk.Code();
        // The logic before the LD stands right below the levels above it.
        if (codes::LdGroup.Holds(code) && afterOutput && walk.Levels() == 0)
            return false; // the next chain begins
        if ((line.StartsWith("ALD") || line.StartsWith("OLD") || line.StartsWith("LPP"))
            && walk.Levels() == 0)
            return true;
        if (codes::Counters.Holds(code) && walk.Levels() + 1 < (code == codes::Ctud ? 3 : 2))
            return true;
        afterOutput = InAny(code, { codes::Outputs, codes::Counters });
    }
    return false;
}

bool LadderLayout::BeginsRungApart(int h) const
{
    if (!afterOutput_ || openStackPoints_ == 0 || inRungApart_
        || !codes::LdGroup.Holds(LadderClassifier::PrefixCode(Row(h))))
        return false;
    for (StackWalk walk(*this, h); walk.Next();) {
        const LineView line = walk.Text();
        if (walk.Levels() == 0 && (line.StartsWith("LPP") || line.StartsWith("LRD")))
            return true;
        // Joined to the logic below it: by ALD or OLD, as a counter's further input, as a CALL's
        // or a latch's.
        if (walk.Levels() == 0 && (line.StartsWith("ALD") || line.StartsWith("OLD")))
            return false;
        if (codes::Counters.Holds(walk.Code()) && walk.Levels() + 1 < (walk.Code() == codes::Ctud ? 3 : 2))
            return false;
        if (line.StartsWith("CALL") || LadderClassifier::IsSrPattern(program_, walk.Line())
            || LadderClassifier::IsRsPattern(program_, walk.Line()))
            return false;
    }
    return false;
}

bool LadderLayout::GoesOnBelowOutput(int h) const
{
    if (!afterOutput_ || !(codes::Coils.Holds(previousCode_) || PreviousIsBox()))
        return false;
    return Row(h).StartsWith("LPS") || (codes::LdGroup.Holds(currentCode_) && !OpensRung(h));
}

void LadderLayout::GoOnBelowOutput()
{
    const int column = cursorColumn_;
    const bool box = PreviousIsBox();
    // Below a box and the rows it takes; below a coil and the coils stacked under it.
    const int outputRow = box ? boxRow_ : cursorRow_;
    const int row = box ? boxRow_ + boxRows_ : cursorRow_ + 1;
    VWire(column, outputRow, row);
    // What comes in from the left on the new row starts at the node, not at the rail.
    if (column > 0 && grid_.Get(column - 1, row).Code == 0)
        grid_.Place(column - 1, row, codes::Filler, 0);
    cursorColumn_ = column;
    cursorRow_ = row;
    branchTopRows_[0] = row;
    branchBottomRows_[0] = row;
    branchEndColumns_[0] = column;
    lowestBranchRow_ = row;
}

bool LadderLayout::RefusedAfterJump() const
{
    return codes::LdContacts.Holds(currentCode_) && previousCode_ == codes::Jmp;
}

void LadderLayout::BeginRung(int h)
{
    EndPending(h - 1);
    listener_.OnHeading(Heading::Rung, h);
    // As after a heading line, which has no code of its own.
    previousCode_ = 0;
    ResetNetwork(h, false);
}

void LadderLayout::HangFromCounterInput()
{
    cursorColumn_ = counterNodeColumn_;
    branchStartColumns_[0] = cursorColumn_;
    branchEndColumns_[0] = cursorColumn_;
    BranchWire(cursorColumn_, counterNodeRow_, cursorRow_);
}

void LadderLayout::BranchWire(int column, int fromRow, int toRow)
{
    branchWire_ = { true, column, fromRow, toRow };
    branchWirePending_ = true;
}

void LadderLayout::UnparkCounterInputs()
{
    // The rows the rest of the drawing uses.
    int lowest = -1;
    for (int c = 0; c < LadderGrid::Size; ++c)
        for (int r = 0; r < ParkingRow; ++r)
            if (grid_.Get(c, r).Code != 0)
                lowest = std::max(lowest, r);
    // Each counter's inputs come back below the branches, a later counter's first: it stands on
    // a branch inside the stack point of the one before, so its inputs nest above that one's.
    const std::size_t count = parked_.size();
    std::vector<int> ends(count);
    std::vector<int> destinations(count);
    int used = ParkingRow;
    for (int r = ParkingRow; r < LadderGrid::Size; ++r)
        for (int c = 0; c < LadderGrid::Size; ++c)
            if (grid_.Get(c, r).Code != 0)
                used = r + 1;
    for (std::size_t k = 0; k < count; ++k)
        ends[k] = k + 1 < count ? parked_[k + 1].Row : std::max(used, parked_[k].Row);
    int next = lowest + 1;
    for (std::size_t k = count; k-- > 0;) {
        destinations[k] = next;
        next += ends[k] - parked_[k].Row;
    }
    auto moved = [&](int row) {
        if (row < ParkingRow)
            return row;
        for (std::size_t k = count; k-- > 0;)
            if (row >= parked_[k].Row)
                return row - parked_[k].Row + destinations[k];
        return row;
    };
    std::vector<std::pair<std::pair<int, int>, LadderCell>> cells;
    for (int r = ParkingRow; r < LadderGrid::Size; ++r)
        for (int c = 0; c < LadderGrid::Size; ++c) {
            const LadderCell cell = grid_.Get(c, r);
            if (cell.Code == 0)
                continue;
            cells.push_back({ { c, r }, cell });
            grid_.Place(c, r, 0, 0);
        }
    for (const auto& [at, cell] : cells)
        grid_.Place(at.first, moved(at.second), cell.Code, cell.Line);
    for (LadderWire& w : rung_.Wires) {
        if (w.Vertical) {
            w.From = moved(w.From);
            w.To = moved(w.To);
        } else {
            w.At = moved(w.At);
        }
    }
    for (int& row : values_.BoxInputRows)
        row = moved(row);
    for (LadderLayoutValues::CounterPlace& place : values_.Counters)
        for (int& row : place.InputRows)
            row = moved(row);
    // Each box stands right of the branches between its inputs and of all that is drawn there,
    // a later counter's first, as the one before stands right of it.
    for (std::size_t k = count; k-- > 0;) {
        const int line = parked_[k].Line;
        const auto parked = std::find_if(values_.Counters.begin(), values_.Counters.end(),
            [&](const LadderLayoutValues::CounterPlace& place) { return place.Line == line; });
        if (parked == values_.Counters.end())
            continue;
        const int firstInput = parked->InputRows[0];
        const int lastInput = *std::max_element(parked->InputRows.begin(), parked->InputRows.end());
        int column = parked->Column;
        for (int r = firstInput + 1; r < lastInput; ++r)
            for (int c = 0; c < LadderGrid::Size; ++c)
                if (grid_.Get(c, r).Code != 0)
                    column = std::max(column, c + ColumnsReached(c, r));
        if (column != parked->Column) {
            const LadderCell box = grid_.Get(parked->Column, firstInput);
            grid_.Place(parked->Column, firstInput, 0, 0);
            grid_.Place(column, firstInput, box.Code, box.Line);
            if (values_.BoxColumn == parked->Column && values_.Counters.back().Line == line)
                values_.BoxColumn = column;
            parked->Column = column;
        }
    }
}

int LadderLayout::ColumnsReached(int column, int row) const
{
    // A filler is the lower part of the box above it.
    int code = grid_.Get(column, row).Code;
    for (int r = row - 1; code == codes::Filler && r >= 0; --r)
        code = grid_.Get(column, r).Code;
    if (codes::Timers.Holds(code))
        return 2;
    if (IsBoxCode(code) || InAny(code, { codes::Counters, codes::Bistables, { codes::Call, codes::Call } }))
        return 3;
    return 1;
}

void LadderLayout::EndPending(int h)
{
    if (placed_)
        EndDrawing(h);
}

void LadderLayout::StartCounterInputsAtTheirNodes()
{
    for (const LadderLayoutValues::CounterPlace& place : values_.Counters) {
        const int pins = grid_.Get(place.Column, place.InputRows[0]).Code == codes::Ctud ? 3 : 2;
        for (int p = 0; p < pins; ++p) {
            const int row = place.InputRows[static_cast<std::size_t>(p)];
            // The first input's wire starts left of the box, the others below it.
            const int start = p == 0 ? place.Column - 1 : place.Column;
            int before = start;
            while (before >= 0 && grid_.Get(before, row).Code == 0)
                --before;
            if (before < 0)
                continue;
            const int code = grid_.Get(before, row).Code;
            // A box's frame reaches into the cell right of it, a CALL's where its box stands in
            // its cell: the wire from its ENO starts at its edge, not across it.
            const bool callBox
                = code == codes::Call && values_.CallOf(grid_.Get(before, row).Line).Column == before;
            if (((IsBoxCode(code) && code != codes::Filler) || callBox) && before + 1 <= start) {
                grid_.Place(before + 1, row, codes::Filler, 0);
                continue;
            }
            if (!IsCoilCode(code))
                continue;
            for (int node = before + 1; node <= start; ++node) {
                const bool met
                    = std::any_of(rung_.Wires.begin(), rung_.Wires.end(), [&](const LadderWire& w) {
                          return w.Vertical && w.At == node && std::min(w.From, w.To) <= row
                              && row <= std::max(w.From, w.To);
                      });
                if (!met)
                    continue;
                if (node > before + 1)
                    grid_.Place(node - 1, row, codes::Filler, 0);
                break;
            }
        }
    }
}

bool LadderLayout::WireBelowEveryElement() const
{
    // A stack branch that no LPS opened, or that LPP, ALD or OLD closes before anything stands on
    // it, leaves its wire hanging below the drawing's rows, into what is drawn after it.
    int lowestWire = 0;
    for (const LadderWire& w : rung_.Wires)
        lowestWire = std::max(lowestWire, w.Vertical ? std::max(w.From, w.To) : w.At);
    if (lowestWire == 0)
        return false;
    for (int row = lowestWire; row < LadderGrid::Size; ++row)
        for (int column = 0; column < LadderGrid::Size; ++column)
            if (grid_.Get(column, row).Code > 0)
                return false;
    return true;
}

void LadderLayout::EndDrawing(int last)
{
    if (!parked_.empty() && !parkingGivenUp_)
        UnparkCounterInputs();
    parked_.clear();
    parkingGivenUp_ = false;
    nextParkingRow_ = ParkingRow;
    parkingLine_ = -1;
    StartCounterInputsAtTheirNodes();
    if (WireBelowEveryElement())
        rung_.Refused = true;
    placed_ = false;
    rung_.LastLine = std::max(last, rung_.FirstLine);
    rung_.Values = values_;
    rung_.Index = drawings_++;
    listener_.OnDrawing(rung_);
}

int LadderLayout::LayOutLine(int h)
{
    LineView line = Row(h);
    if (line[0] == '\0')
        return PassEmptyRow(h);
    if (line.StartsWith("//") || line.StartsWith("TITL") || line.StartsWith("BEGI")
        || line.StartsWith("END_"))
        return h;
    const bool continuation = line[0] == ' ' && line[1] == ' ';
    if (!continuation) {
        previousCode_ = currentCode_;
        currentCode_ = 0;
    }
    if (LayOutBlockHeading(h, line))
        return h;
    if (OpensDeclarations(line)) {
        h = LayOutDeclarations(h);
        if (h > LastLine)
            return LastLine;
        line = Row(h);
    }
    if (IsNetworkHeading(line)) {
        EndPending(h - 1);
        listener_.OnHeading(Heading::Network, h);
        ResetNetwork(h, true);
        headed_ = true;
    }
    if (!continuation && !line.StartsWith("END_VAR"))
        currentCode_ = LadderClassifier::PrefixCode(line);
    if (!continuation)
        StartRungOrGoOn(h);
    const bool merged = FoldIdioms(h, continuation);
    Layout(h, currentCode_, merged);
    if (ClosesNetwork(Row(h + 1)))
        EndDrawing(h);
    return h;
}

int LadderLayout::PassEmptyRow(int h)
{
    // Most rows are empty: one ends the instruction before it and ends the network the next row
    // closes, as the full pass would.
    previousCode_ = currentCode_;
    currentCode_ = 0;
    if (ClosesNetwork(Row(h + 1)))
        EndDrawing(h);
    return h;
}

bool LadderLayout::LayOutBlockHeading(int h, LineView line)
{
    if (line.StartsWith("ORGAN")) {
        // A block's lines before its first heading start on an empty grid too.
        EndPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        listener_.OnHeading(Heading::Block, h);
        return true;
    }
    if (line.StartsWith("SUBRO")) {
        EndPending(h - 1);
        headed_ = false;
        listener_.OnHeading(Heading::Subroutine, h);
        values_.ClearPins(true);
        currentCode_ = 0;
        previousCode_ = 0;
        ResetNetwork(h, false);
        return true;
    }
    if (line.StartsWith("INTER")) {
        EndPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        listener_.OnHeading(Heading::Interrupt, h);
        return true;
    }
    return false;
}

bool LadderLayout::OpensDeclarations(LineView line)
{
    return line.StartsWith("VAR_INP") || line.StartsWith("VAR_IN_") || line.StartsWith("VAR_OUT")
        || line.Equals("VAR");
}

int LadderLayout::LayOutDeclarations(int h)
{
    while (h <= LastLine && !Row(h).StartsWith("END_VAR")) {
        listener_.OnHeading(Heading::Declaration, h);
        ++h;
    }
    listener_.OnHeading(Heading::DeclarationsEnd, h);
    return h;
}

void LadderLayout::StartRungOrGoOn(int h)
{
    // Two logic chains in one network, or in text typed without NETWORK lines, show as two
    // rungs. Under a heading a contact right after a jump refuses the network instead; before a
    // block's first heading it refuses only a rung that later logic joins to the jump's.
    const bool afterJump = RefusedAfterJump();
    if (OpensRung(h) && !(headed_ && afterJump)) {
        BeginRung(h);
    } else if (afterJump) {
        rung_.Refused = true;
    } else if (BeginsRungApart(h)) {
        rungApartLine_ = h;
    } else if (GoesOnBelowOutput(h)) {
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_) {
            GoOnBelowOutput();
            wentOnBelowLine_ = h;
        }
    }
    afterOutput_ = false;
}

bool LadderLayout::FoldIdioms(int h, bool continuation)
{
    if (LadderClassifier::IsNegatedSubtraction(program_, h))
        CollapseSubtraction(h);
    const bool merged = !continuation && LadderClassifier::IsMergedWithMove(program_, h);
    if (merged) {
        rung_.AbsorbedLines.push_back(h - 1);
        cursorRow_ -= 2;
    }
    return merged;
}

void LadderLayout::CollapseSubtraction(int h)
{
    currentCode_ = codes::SubtractInt;
    rung_.AbsorbedLines.push_back(h - 2);
    rung_.AbsorbedLines.push_back(h - 1);
    cursorRow_ -= 4;
    for (int r = cursorRow_ + 1; r <= cursorRow_ + 4; ++r)
        grid_.Place(cursorColumn_, r, 0, 0);
    // The wire that joined the INCW box to the INVW box above it goes with them: left, it would
    // run from the subtraction box down past its foot to nothing.
    const LadderWire joiningIncw { true, cursorColumn_, cursorRow_ + 1, cursorRow_ + 3 };
    std::erase_if(rung_.Wires, [&](const LadderWire& w) {
        return w.Vertical && w.At == joiningIncw.At && w.From == joiningIncw.From && w.To == joiningIncw.To;
    });
    subtractPatternFlag_ = 1;
    VWire(cursorColumn_, cursorRow_ - 1, cursorRow_ + 1);
}

} // namespace quarel::ladder
