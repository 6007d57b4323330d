#include "quarel/ladder/layout/LadderLayout.h"

#include "quarel/ladder/LadderCall.h"
#include "quarel/ladder/LadderClassifier.h"
#include "quarel/ladder/LadderCodes.h"
#include "quarel/ladder/LadderText.h"

#include <algorithm>

namespace quarel::ladder {

using engine::ProgramText;
using Heading = LadderLayoutListener::Heading;

namespace {

constexpr int LastLine = ProgramText::RowCount - 1;

// A box of the previous line: its row and the filler below it.
bool IsBoxCode(int code)
{
    return codes::TimersAndBoxes.Holds(code) || codes::InterruptBoxes.Holds(code);
}

bool ReadsL60(LineView line)
{
    return LadderText::Span(line, 7, 12) == "L60.0";
}

bool IsNetworkHeading(LineView line)
{
    return line.StartsWith("NETWO") || line.StartsWith("Netwo");
}

// The row after a network's last instruction that has the network drawn.
bool ClosesNetwork(LineView next)
{
    return IsNetworkHeading(next) || next.StartsWith("SUBR") || next.StartsWith("INTE")
        || next.StartsWith("END_") || next.StartsWith("***");
}

} // namespace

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

void LadderLayout::ResetNetwork(int h, bool afterHeading)
{
    rung_.Clear(h, afterHeading);
    cursorColumn_ = 0;
    cursorRow_ = 0;
    lookAheadDepth_ = 0;
    lowestBranchRow_ = 0;
    lpsRows_ = {};
    openStackPoints_ = 0;
    parkedCounterLine_ = -1;
    counterInputsLeft_ = false;
    branchWirePending_ = false;
    subtractPatternFlag_ = 0;
    outcome_ = Outcome::None;
    ldSeen_ = false;
    branchStartColumns_ = {};
    branchEndColumns_ = {};
    branchTopRows_ = {};
    branchBottomRows_ = {};
    afterOutput_ = false;
    boxRow_ = 0;
    wentOnBelowLine_ = -1;
    rung_.LaidOut = choice_(drawings_);
    goOnBelow_ = rung_.LaidOut == LadderRung::Layout::BelowOutputs;
    values_.ClearPins(false);
}

bool LadderLayout::OpensRung(int h) const
{
    return afterOutput_ && codes::LdGroup.Holds(LadderClassifier::PrefixCode(Row(h))) && !JoinsLogicBefore(h);
}

bool LadderLayout::JoinsLogicBefore(int h) const
{
    // The stack levels above the logic before the LD, the LD's own included.
    int depth = 1;
    bool afterOutput = false;
    // Logic deeper than the stack holds can no longer reach the levels below it.
    for (int k = h + 1; k <= lastUsedRow_ && depth <= Depth; ++k) {
        const LineView line = Row(k);
        if (line[0] == ' ' && line[1] == ' ')
            continue;
        if (ClosesNetwork(line))
            return false;
        const int code = LadderClassifier::PrefixCode(line);
        if (codes::LdGroup.Holds(code)) {
            if (afterOutput && depth == 1)
                return false; // the next chain begins
            ++depth;
        } else if (line.StartsWith("ALD") || line.StartsWith("OLD") || line.StartsWith("LPP")) {
            if (--depth == 0)
                return true;
        } else if (line.StartsWith("LPS")) {
            ++depth;
        } else if (codes::Counters.Holds(code)) {
            const int inputs = code == codes::Ctud ? 3 : 2;
            if (depth < inputs)
                return true;
            depth -= inputs - 1;
        }
        afterOutput = InAny(code, { codes::Outputs, codes::Counters });
    }
    return false;
}

bool LadderLayout::GoesOnBelowOutput(int h) const
{
    if (!afterOutput_ || !(codes::Coils.Holds(previousCode_) || IsBoxCode(previousCode_)))
        return false;
    return Row(h).StartsWith("LPS") || (codes::LdGroup.Holds(currentCode_) && !OpensRung(h));
}

void LadderLayout::GoOnBelowOutput()
{
    const int column = cursorColumn_;
    const bool box = IsBoxCode(previousCode_);
    // Below a box and its second row; below a coil and the coils stacked under it.
    const int outputRow = box ? boxRow_ : cursorRow_;
    const int row = box ? boxRow_ + 2 : cursorRow_ + 1;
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
    const int shift = lowest + 1 - ParkingRow;
    for (int r = ParkingRow; r < LadderGrid::Size; ++r)
        for (int c = 0; c < LadderGrid::Size; ++c) {
            const LadderCell cell = grid_.Get(c, r);
            grid_.Place(c, r, 0, 0);
            if (cell.Code != 0)
                grid_.Place(c, r + shift, cell.Code, cell.Line);
        }
    for (LadderWire& w : rung_.Wires) {
        if (w.Vertical) {
            if (w.From >= ParkingRow)
                w.From += shift;
            if (w.To >= ParkingRow)
                w.To += shift;
        } else if (w.At >= ParkingRow) {
            w.At += shift;
        }
    }
    for (int& row : values_.BoxInputRows)
        if (row >= ParkingRow)
            row += shift;
    // The box stands right of the branches between its inputs.
    const int firstInput = values_.BoxInputRows[0];
    const int lastInput = *std::max_element(values_.BoxInputRows.begin(), values_.BoxInputRows.end());
    int column = values_.BoxColumn;
    for (int r = firstInput + 1; r < lastInput; ++r)
        for (int c = column; c < LadderGrid::Size; ++c)
            if (grid_.Get(c, r).Code != 0)
                column = c + 1;
    if (column != values_.BoxColumn) {
        const LadderCell box = grid_.Get(values_.BoxColumn, firstInput);
        grid_.Place(values_.BoxColumn, firstInput, 0, 0);
        grid_.Place(column, firstInput, box.Code, box.Line);
        values_.BoxColumn = column;
    }
}

void LadderLayout::EndPending(int h)
{
    if (placed_)
        EndDrawing(h);
}

void LadderLayout::EndDrawing(int last)
{
    if (parkedCounterLine_ >= 0)
        UnparkCounterInputs();
    parkedCounterLine_ = -1;
    placed_ = false;
    rung_.LastLine = std::max(last, rung_.FirstLine);
    rung_.Values = values_;
    rung_.Index = drawings_++;
    listener_.OnDrawing(rung_);
}

int LadderLayout::LayOutLine(int h)
{
    LineView line = Row(h);
    if (line[0] == '\0') {
        // Most rows are empty: one ends the instruction before it and ends the network the next
        // row closes, as the full pass below would.
        previousCode_ = currentCode_;
        currentCode_ = 0;
        if (ClosesNetwork(Row(h + 1)))
            EndDrawing(h);
        return h;
    }
    if (line.StartsWith("//") || line.StartsWith("TITL") || line.StartsWith("BEGI")
        || line.StartsWith("END_"))
        return h;
    const bool continuation = line[0] == ' ' && line[1] == ' ';
    if (!continuation) {
        previousCode_ = currentCode_;
        currentCode_ = 0;
    }

    if (line.StartsWith("ORGAN")) {
        // A block's lines before its first heading start on an empty grid too.
        EndPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        listener_.OnHeading(Heading::Block, h);
        return h;
    }
    if (line.StartsWith("SUBRO")) {
        EndPending(h - 1);
        headed_ = false;
        listener_.OnHeading(Heading::Subroutine, h);
        values_.ClearPins(true);
        currentCode_ = 0;
        previousCode_ = 0;
        ResetNetwork(h, false);
        return h;
    }
    if (line.StartsWith("INTER")) {
        EndPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        listener_.OnHeading(Heading::Interrupt, h);
        return h;
    }
    if (line.StartsWith("VAR_INP") || line.StartsWith("VAR_IN_") || line.StartsWith("VAR_OUT")
        || line.Equals("VAR")) {
        while (h <= LastLine && !Row(h).StartsWith("END_VAR")) {
            listener_.OnHeading(Heading::Declaration, h);
            ++h;
        }
        listener_.OnHeading(Heading::DeclarationsEnd, h);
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
    // Two logic chains in one network, or in text typed without NETWORK lines, show as two
    // rungs. Under a heading a contact right after a jump refuses the network instead; before a
    // block's first heading it refuses only a rung that later logic joins to the jump's.
    if (!continuation) {
        const bool afterJump = RefusedAfterJump();
        if (OpensRung(h) && !(headed_ && afterJump))
            BeginRung(h);
        else if (afterJump)
            rung_.JumpRefusal = true;
        else if (GoesOnBelowOutput(h)) {
            rung_.OutputPartwayAlong = true;
            if (goOnBelow_) {
                GoOnBelowOutput();
                wentOnBelowLine_ = h;
            }
        }
        afterOutput_ = false;
    }
    const bool collapse = LadderClassifier::IsNegatedSubtraction(program_, h);
    if (collapse)
        currentCode_ = codes::SubtractInt;
    const bool merged = !continuation && LadderClassifier::IsMergedWithMove(program_, h);
    if (collapse) {
        rung_.AbsorbedLines.push_back(h - 2);
        rung_.AbsorbedLines.push_back(h - 1);
        cursorRow_ -= 4;
        for (int r = cursorRow_ + 1; r <= cursorRow_ + 4; ++r)
            grid_.Place(cursorColumn_, r, 0, 0);
        subtractPatternFlag_ = 1;
        VWire(cursorColumn_, cursorRow_ - 1, cursorRow_ + 1);
    }
    if (merged) {
        rung_.AbsorbedLines.push_back(h - 1);
        cursorRow_ -= 2;
    }

    Layout(h, currentCode_, merged);
    if (ClosesNetwork(Row(h + 1)))
        EndDrawing(h);
    return h;
}

void LadderLayout::Place(int code, int line)
{
    if (branchWirePending_) {
        VWire(branchWire_.At, branchWire_.From, branchWire_.To);
        branchWirePending_ = false;
    }
    grid_.Place(cursorColumn_, cursorRow_, code, line);
    placed_ = true;
    if (InAny(code, { codes::Outputs, codes::Counters, codes::Bistables }))
        afterOutput_ = true;
}

void LadderLayout::VWire(int column, int rowA, int rowB)
{
    // A wire that reaches outside the grid belongs to an element that was dropped.
    if (!LadderGrid::Holds(column, rowA) || !LadderGrid::Holds(column, rowB))
        return;
    rung_.Wires.push_back({ true, column, rowA, rowB });
}

void LadderLayout::HWire(int row, int columnA, int columnB)
{
    if (!LadderGrid::Holds(columnA, row) || !LadderGrid::Holds(columnB, row))
        return;
    rung_.Wires.push_back({ false, row, columnA, columnB });
}

void LadderLayout::PushBranch()
{
    for (Stack* s :
        { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_, &lpsRows_ })
        for (int k = Depth - 1; k >= 1; --k)
            (*s)[k] = (*s)[k - 1];
}

void LadderLayout::PopBranch()
{
    for (Stack* s :
        { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_, &lpsRows_ }) {
        for (int k = 0; k < Depth - 1; ++k)
            (*s)[k] = (*s)[k + 1];
        (*s)[Depth - 1] = 0;
    }
}

void LadderLayout::Advance(int h)
{
    if (!LadderClassifier::IsO(Row(h + 1))) {
        ++cursorColumn_;
        ++branchEndColumns_[0];
    }
}

void LadderLayout::Down()
{
    cursorColumn_ = branchStartColumns_[1];
    cursorRow_ = branchBottomRows_[1] + 1;
}

void LadderLayout::Right()
{
    cursorColumn_ = branchEndColumns_[1];
    cursorRow_ = branchTopRows_[1];
}

bool LadderLayout::Layout(int& h, int code, bool merged)
{
    const LineView line = Row(h);
    const LineView before = Row(h - 1);

    if (code == codes::Aeno) {
        HWire(branchTopRows_[0], cursorColumn_ + 2, cursorColumn_ + 3);
        cursorColumn_ += 3;
        branchStartColumns_[0] = cursorColumn_;
        branchEndColumns_[0] = cursorColumn_;
        cursorRow_ = branchTopRows_[0];
        branchBottomRows_[0] = cursorRow_;
        return false;
    }
    if (codes::LdGroup.Holds(code) && line.StartsWith("LD") && ReadsL60(line)) {
        rung_.HiddenLines.push_back(h);
        ++cursorColumn_;
        return false;
    }
    if (codes::LdGroup.Holds(code)) {
        LayOutLd(h, code);
        return false;
    }
    if (codes::AGroup.Holds(code)) {
        LayOutA(h, code);
        return false;
    }
    if (codes::OGroup.Holds(code)) {
        LayOutO(h, code);
        return false;
    }
    if (codes::Outputs.Holds(code)) {
        if (code == codes::Assign && (outcome_ == Outcome::Call || ReadsL60(line))) {
            rung_.HiddenLines.push_back(h);
            cursorColumn_ = 0;
            branchStartColumns_[0] = 0;
            return false;
        }
        LayOutOutput(h, code, merged);
    }
    if (codes::Counters.Holds(code)) {
        if (code == codes::Ctud) {
            cursorRow_ = branchTopRows_[2];
            cursorColumn_ = std::max(
                { cursorColumn_, branchEndColumns_[0], branchEndColumns_[1], branchEndColumns_[2] });
            values_.BoxColumn = cursorColumn_;
            Place(code, h);
            values_.BoxInputRows = { branchTopRows_[2], branchTopRows_[1], branchTopRows_[0] };
        } else {
            cursorRow_ = branchTopRows_[1];
            cursorColumn_ = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1] });
            values_.BoxColumn = cursorColumn_;
            Place(code, h);
            values_.BoxInputRows = { branchTopRows_[1], branchTopRows_[0], 0 };
        }
        cursorRow_ = branchTopRows_[0];
        if (parkedCounterLine_ == h) {
            // The counter leaves its inputs on the stack: the next stack branch reads its first
            // input's rung, which ends where the counter's wire begins.
            counterInputsLeft_ = code != codes::Ctud;
            counterNodeColumn_ = branchEndColumns_[1];
            counterNodeRow_ = branchTopRows_[1];
            // What follows is laid out as if the inputs laid out apart took no row.
            cursorRow_ = rowBeforeParking_;
            lowestBranchRow_ = lowestBeforeParking_;
            branchTopRows_[0] = rowBeforeParking_;
            branchBottomRows_[0] = rowBeforeParking_;
        } else if (parkedCounterLine_ >= 0) {
            parkedCounterLine_ = -2; // another box took the values: the inputs stay where they are
        }
    }
    if (code == codes::Call) {
        cursorRow_ = branchTopRows_[2];
        cursorColumn_
            = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1], branchEndColumns_[2] });
        values_.BoxColumn = cursorColumn_;
        values_.CallRungColumns = branchEndColumns_;
        values_.CallRungRows = branchTopRows_;
        // A BOOL input whose bit no hidden = line of the rung writes is a data pin with its operand.
        std::vector<std::string> carried;
        for (const int hidden : rung_.HiddenLines)
            if (Row(hidden)[0] == '=')
                carried.push_back(LadderText::FirstOperand(Row(hidden), " ,\t"));
        values_.CallPowerPins = LadderCall::Read(program_, h).PowerPins(carried);
        cursorRow_ = branchTopRows_[0];
    }
    bool pattern = false;
    if (line.StartsWith("NOT")) {
        const bool sr = LadderClassifier::IsSrPattern(program_, h);
        if (sr || LadderClassifier::IsRsPattern(program_, h)) {
            pattern = true;
            cursorRow_ = branchTopRows_[1];
            cursorColumn_ = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1] });
            values_.BoxColumn = cursorColumn_;
            Place(sr ? codes::SrBox : codes::RsBox, h);
            rung_.Bistables.push_back({ h, sr ? codes::SrBox : codes::RsBox });
            values_.BoxInputRows = { branchTopRows_[1], branchTopRows_[0], values_.BoxInputRows[2] };
            cursorRow_ = branchTopRows_[0];
            cursorColumn_ = values_.BoxColumn + 3;
            cursorRow_ = values_.BoxInputRows[0];
            const int after = h + (sr ? 4 : 8);
            const LineView following = Row(after);
            if (!(IsNetworkHeading(following) || following.StartsWith("SUBR") || following.StartsWith("INTE")
                    || following.StartsWith("END_") || following.StartsWith("***")
                    || following.StartsWith("AEN") || OpensRung(after)))
                HWire(cursorRow_, cursorColumn_ - 2, cursorColumn_);
            h += sr ? 3 : 7;
        }
    }
    if (codes::NotAndEdges.Holds(code) && !pattern) {
        LayOutNot(h, code);
        return false;
    }
    if (line.StartsWith("ALD")) {
        cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
        PopBranch();
        // The joined block ends the chain it joins: what follows an output after it hangs there.
        branchEndColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
        return false;
    }
    if (line.StartsWith("OLD")) {
        LayOutOld();
        return false;
    }
    if (line.StartsWith("LPS")) {
        if (before.StartsWith("LPP"))
            lowestBranchRow_ = cursorRow_;
        if (before.StartsWith("ALD"))
            cursorRow_ = branchTopRows_[0];
        branchStartColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
        if (before.StartsWith("ALD"))
            lowestBranchRow_ = branchTopRows_[0];
        lpsRows_[0] = cursorRow_;
        ++openStackPoints_;
        PushBranch();
    }
    if (line.StartsWith("LRD")) {
        cursorRow_ = std::max({ cursorRow_, branchBottomRows_[0], lowestBranchRow_ });
        branchStartColumns_[0] = branchStartColumns_[1];
        branchTopRows_[0] = branchTopRows_[1];
        branchEndColumns_[0] = branchEndColumns_[1];
        branchBottomRows_[0] = branchBottomRows_[1];
        cursorColumn_ = branchStartColumns_[0];
        ++cursorRow_;
        branchTopRows_[0] = cursorRow_;
        branchBottomRows_[0] = cursorRow_;
        if (counterInputsLeft_)
            HangFromCounterInput();
        else
            BranchWire(cursorColumn_, lpsRows_[1], cursorRow_);
    } else if (line.StartsWith("LPP")) {
        openStackPoints_ = std::max(0, openStackPoints_ - 1);
        if (!Row(h + 1).StartsWith("LPS"))
            cursorRow_ = std::max({ cursorRow_, branchBottomRows_[0], lowestBranchRow_ });
        PopBranch();
        cursorColumn_ = branchStartColumns_[0];
        ++cursorRow_;
        branchTopRows_[0] = cursorRow_;
        branchBottomRows_[0] = cursorRow_;
        if (counterInputsLeft_) {
            HangFromCounterInput();
            counterInputsLeft_ = false;
        } else {
            BranchWire(cursorColumn_, lpsRows_[0], cursorRow_);
        }
    }
    return true;
}

void LadderLayout::LayOutLd(int h, int code)
{
    if (lookAheadDepth_ == 0) {
        cursorColumn_ = 0;
        cursorRow_ = 0;
        for (int k = 1; k < Depth; ++k) {
            branchStartColumns_[k] = 0;
            branchTopRows_[k] = 0;
        }
        branchEndColumns_ = {};
        branchBottomRows_ = {};
    } else {
        branchEndColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
        branchBottomRows_[0] = std::max(branchBottomRows_[0], cursorRow_);
        PushBranch();
        outcome_ = Outcome::None;
        ldSeen_ = false;
        lookAheadDepth_ = 0;
        // Logic nested deeper than the branch stacks cannot come back to this level.
        for (int k = h + 1; k <= lastUsedRow_ && lookAheadDepth_ <= Depth; ++k) {
            const LineView l = Row(k);
            if (l.StartsWith("ALD")) {
                if (lookAheadDepth_ == 0) {
                    outcome_ = Outcome::Ald;
                    break;
                }
                --lookAheadDepth_;
            } else if (l.StartsWith("OLD")) {
                if (lookAheadDepth_ == 0) {
                    outcome_ = Outcome::Old;
                    break;
                }
                --lookAheadDepth_;
            } else if (l.StartsWith("LD")) {
                ldSeen_ = true;
                ++lookAheadDepth_;
            } else if (l.StartsWith("CT")) {
                outcome_ = Outcome::Counter;
                counterLine_ = k;
                break;
            } else if (l.StartsWith("CALL")) {
                ++cursorRow_;
                cursorColumn_ = 0;
                outcome_ = Outcome::Call;
                break;
            } else if (LadderClassifier::IsSrPattern(program_, k)) {
                outcome_ = Outcome::Sr;
                break;
            } else if (LadderClassifier::IsRsPattern(program_, k)) {
                outcome_ = Outcome::Rs;
                break;
            } else if (l.StartsWith("NETW") || l.StartsWith("Netw")) {
                break;
            }
        }
    }

    const bool stopping = outcome_ == Outcome::Counter || outcome_ == Outcome::Call || outcome_ == Outcome::Sr
        || outcome_ == Outcome::Rs;
    const LineView before = Row(h - 1);
    if (wentOnBelowLine_ == h && stopping)
        Down();
    // A counter that takes the last stack branch for its first input: the branch is a wire from
    // the stack point's node, and the counter's next input starts at the rail below it.
    if (outcome_ == Outcome::Counter && before.StartsWith("LPP")) {
        const int node = branchStartColumns_[1];
        if (node > 0 && grid_.Get(node - 1, branchTopRows_[1]).Code == 0)
            grid_.Place(node - 1, branchTopRows_[1], codes::Filler, 0);
        cursorColumn_ = 0;
        cursorRow_ = branchBottomRows_[1] + 1;
    }
    if (LadderClassifier::IsLd(before)) {
        if (stopping || outcome_ == Outcome::Old)
            Down();
        if (outcome_ == Outcome::Ald)
            Right();
    }
    if (LadderClassifier::IsA(before) || LadderClassifier::IsO(before)) {
        if (stopping) {
            Down();
        } else {
            if (ldSeen_)
                Down();
            if (outcome_ == Outcome::Ald)
                Right();
            if (outcome_ == Outcome::Old)
                Down();
        }
    }
    if (codes::NotAndEdges.Holds(previousCode_) && (stopping || outcome_ == Outcome::Old))
        Down();
    if (before.StartsWith("ALD")) {
        if ((LadderClassifier::IsO(Row(h - 2)) || Row(h - 2).StartsWith("OLD")) && outcome_ != Outcome::Ald)
            Down();
        else
            Right();
    }
    if (before.StartsWith("OLD")) {
        if (LadderClassifier::IsA(Row(h - 2)) && outcome_ != Outcome::Old) {
            if (stopping)
                Down();
            else
                Right();
        } else {
            Down();
        }
    }
    if (before.StartsWith("LPS")) {
        cursorColumn_ = branchStartColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }

    // A counter inside a stack branch with further branches after it: its next inputs start at
    // the rail, which the stack point's wire down to those branches would cross. They are laid
    // out apart and moved below the branches when the drawing ends.
    if (outcome_ == Outcome::Counter && openStackPoints_ > 0 && parkedCounterLine_ < 0
        && (Row(counterLine_ + 1).StartsWith("LPP") || Row(counterLine_ + 1).StartsWith("LRD"))) {
        parkedCounterLine_ = counterLine_;
        rowBeforeParking_ = std::max(branchBottomRows_[1], lowestBranchRow_);
        lowestBeforeParking_ = lowestBranchRow_;
        cursorColumn_ = 0;
        cursorRow_ = ParkingRow;
    }
    Place(code, h);
    branchStartColumns_[0] = cursorColumn_;
    branchTopRows_[0] = cursorRow_;
    branchEndColumns_[0] = cursorColumn_;
    branchBottomRows_[0] = cursorRow_;
    Advance(h);
    ++lookAheadDepth_;
    VWire(branchStartColumns_[0], branchTopRows_[0], branchTopRows_[1]);
}

void LadderLayout::LayOutA(int h, int code)
{
    const LineView before = Row(h - 1);
    if (codes::Outputs.Holds(previousCode_)) {
        cursorColumn_ = branchEndColumns_[0];
        ++cursorRow_;
        VWire(cursorColumn_, cursorRow_, cursorRow_ - 1);
    }
    // A contact below a box hangs from the box's enable, whatever fillers stand between.
    if (IsBoxCode(previousCode_))
        VWire(cursorColumn_, cursorRow_, boxRow_);
    if (LadderClassifier::IsO(before)) {
        cursorColumn_ = branchEndColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("ALD")) {
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("OLD")) {
        branchEndColumns_[0] = cursorColumn_;
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[0];
    }
    Place(code, h);
    Advance(h);
}

void LadderLayout::LayOutO(int h, int code)
{
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsLd(before)) {
        lowestBranchRow_ = branchTopRows_[0];
        cursorRow_ = branchTopRows_[0] + 1;
        ++branchBottomRows_[0];
        VWire(branchStartColumns_[0], branchTopRows_[0], branchBottomRows_[0]);
        VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
    }
    if (LadderClassifier::IsA(before)) {
        branchEndColumns_[0] = cursorColumn_;
        cursorColumn_ = branchStartColumns_[0];
        cursorRow_ = branchBottomRows_[0] + 1;
        ++branchBottomRows_[0];
        HWire(branchBottomRows_[0], branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
        VWire(branchStartColumns_[0], branchTopRows_[0], branchBottomRows_[0]);
        VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
    }
    if (codes::NotAndEdges.Holds(previousCode_)) {
        branchEndColumns_[0] = cursorColumn_;
        cursorColumn_ = branchStartColumns_[0];
        cursorRow_ = branchBottomRows_[0] + 1;
        ++branchBottomRows_[0];
        VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
        if (branchStartColumns_[0] != branchEndColumns_[0])
            HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
        VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
    }
    if (LadderClassifier::IsO(before)) {
        ++cursorRow_;
        ++branchBottomRows_[0];
        VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
        if (branchStartColumns_[0] != branchEndColumns_[0])
            HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
        VWire(branchEndColumns_[0] + 1, cursorRow_ - 1, cursorRow_);
    }
    if (before.StartsWith("ALD")) {
        // In parallel to the joined block, from where the block starts.
        branchEndColumns_[0] = cursorColumn_;
        cursorColumn_ = branchStartColumns_[0];
        ++cursorRow_;
        ++branchBottomRows_[0];
        if (cursorColumn_ > 0)
            VWire(cursorColumn_, branchTopRows_[0], cursorRow_);
        HWire(branchBottomRows_[0] + 1, branchStartColumns_[0] + 1, branchEndColumns_[0]);
        VWire(branchEndColumns_[0], branchBottomRows_[0], branchBottomRows_[0] + 1);
    }
    if (before.StartsWith("OLD")) {
        cursorColumn_ = branchStartColumns_[0];
        ++cursorRow_;
        ++branchBottomRows_[0];
        VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
        HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0]);
        VWire(branchEndColumns_[0], cursorRow_ - 1, cursorRow_);
    }
    Place(code, h);
    Advance(h);
    if (before.StartsWith("OL"))
        --branchEndColumns_[0];
    if (before.StartsWith("AL"))
        --branchEndColumns_[0];
    lowestBranchRow_ = branchBottomRows_[0];
}

void LadderLayout::LayOutOutput(int h, int code, bool merged)
{
    const LineView before = Row(h - 1);
    if (codes::Outputs.Holds(previousCode_)) {
        int y = cursorRow_ < 0 ? 0 : cursorRow_;
        if (IsBoxCode(previousCode_)) {
            if (y != 0 && !merged) {
                if (code == codes::Atch)
                    --y;
                // From the enable of the box above, whatever fillers stand between.
                if (subtractPatternFlag_)
                    subtractPatternFlag_ = 0;
                else
                    VWire(cursorColumn_, std::min(y - 1, boxRow_), y + 1);
            }
        } else {
            VWire(cursorColumn_, y, y + 1);
        }
    }
    if (codes::LdGroup.Holds(previousCode_))
        cursorRow_ = branchTopRows_[0];
    if (codes::OGroup.Holds(previousCode_)) {
        cursorRow_ = branchTopRows_[0];
        cursorColumn_ = branchEndColumns_[0];
    }
    if (codes::Coils.Holds(previousCode_))
        ++cursorRow_;
    if (InAny(previousCode_,
            { { codes::Next, codes::End }, { codes::Reti, codes::Disi }, { codes::Call, codes::Call } })) {
        ++cursorRow_;
        if (code == codes::Hsc)
            --cursorRow_;
    }
    if (InAny(previousCode_, { codes::TimersAndBoxes, { codes::Eni, codes::Cevnt } })) {
        ++cursorRow_;
        if (code == codes::Atch)
            --cursorRow_;
    }
    if (before.StartsWith("OLD"))
        cursorRow_ = branchTopRows_[0];
    if (before.StartsWith("ALD"))
        cursorRow_ = branchTopRows_[0];

    Place(code, h);
    if (IsBoxCode(code))
        boxRow_ = cursorRow_;
    if (IsBoxCode(code) || code == codes::For || code == codes::Dled) {
        ++cursorRow_;
        grid_.SetCode(cursorColumn_, cursorRow_, codes::Filler);
    }
    const LineView next = Row(h + 1);
    const bool newRung
        = (next[0] == 'L' || next[0] == 'A' || next.StartsWith("NO") || next[0] == 'E') && !OpensRung(h + 1);
    const bool excluded = next.StartsWith("AND") || next.StartsWith("ORD") || next.StartsWith("ATH ")
        || next.StartsWith("ENCO") || next.StartsWith("END") || next.StartsWith("ENI");
    if (((codes::TimersAndBoxes.Holds(code) && newRung) || codes::InterruptBoxes.Holds(code)) && !excluded
        && code != codes::Lifo && code != codes::Fifo && code != codes::Tan && code != codes::Ln) {
        ++cursorRow_;
        grid_.SetCode(cursorColumn_, cursorRow_, codes::Filler);
    }
}

void LadderLayout::LayOutNot(int h, int code)
{
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsO(before)) {
        cursorColumn_ = branchEndColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("ALD")) {
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[1];
    }
    if (before.StartsWith("OLD"))
        cursorRow_ = branchTopRows_[1];
    // After a contact or a logic-stack line; ANDW, ATCH, ORW and the like are boxes.
    const bool afterContact = (before[0] == 'L' || before[0] == 'A' || before[0] == 'O')
        && !IsBoxCode(LadderClassifier::PrefixCode(before));
    // Below a coil the NOT reads the node at the coil's left, from the coil's row down: a wire
    // from higher up would join nothing.
    const int from = codes::Coils.Holds(previousCode_) ? std::max(branchBottomRows_[0], cursorRow_)
                                                       : branchBottomRows_[0];
    if (!afterContact && codes::Outputs.Holds(previousCode_))
        VWire(cursorColumn_, from, cursorRow_);
    if (afterContact)
        cursorRow_ = branchTopRows_[0];
    if (codes::Outputs.Holds(previousCode_)) {
        ++cursorRow_;
        VWire(cursorColumn_, from, cursorRow_);
    }
    Place(code, h);
    Advance(h);
}

void LadderLayout::LayOutOld()
{
    lowestBranchRow_ = branchBottomRows_[0];
    const int t = branchTopRows_[0];
    cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
    branchEndColumns_[1] = std::max(branchEndColumns_[1], branchEndColumns_[0]);
    cursorRow_ = std::max(cursorRow_, branchBottomRows_[0]);
    branchBottomRows_[1] = std::max(branchBottomRows_[1], branchBottomRows_[0]);
    if (cursorColumn_ < branchEndColumns_[1]) {
        HWire(branchTopRows_[0], branchEndColumns_[1], cursorColumn_);
        cursorColumn_ = branchEndColumns_[1];
    }
    cursorRow_ = std::max(cursorRow_, branchBottomRows_[1]);
    PopBranch();
    VWire(cursorColumn_, branchTopRows_[0], t);
    if (cursorColumn_ > branchEndColumns_[0])
        HWire(branchTopRows_[0], branchEndColumns_[0], cursorColumn_);
    for (int k = cursorColumn_; k >= 1; --k) {
        if (grid_.Get(k - 1, branchTopRows_[0]).Code != 0)
            break;
        HWire(branchTopRows_[0], k - 1, k);
    }
}

} // namespace quarel::ladder
