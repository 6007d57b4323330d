#include "quarel/ladder/LadderPaintPass.h"

#include "quarel/ladder/LadderClassifier.h"
#include "quarel/ladder/LadderCodes.h"
#include "quarel/ladder/LadderLabelCanvas.h"
#include "quarel/ladder/LadderPaintContext.h"
#include "quarel/ladder/LadderPainters.h"
#include "quarel/ladder/LadderText.h"
#include "quarel/ladder/check/LadderCircuitCheck.h"

#include <algorithm>

namespace quarel::ladder {

using engine::ProgramText;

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

LadderPaintPass::LadderPaintPass(
    LadderCanvas& canvas, const engine::PlcState& plc, bool programStatus, LadderVerdicts* verdicts)
    : canvas_(canvas)
    , plc_(plc)
    , programStatus_(programStatus)
    , verdicts_(verdicts ? verdicts : &ownVerdicts_)
{
    verdicts_->Follow(plc.Program);
}

namespace {

class QuietCanvas : public LadderCanvas {
public:
    void Line(int, int, int, int) override { }
    void Box(int, int, int, int) override { }
    void Text(int, int, TextAlignment, std::string_view, platform::Colour) override { }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
};

} // namespace

void LadderPaintPass::Run()
{
    if (CheckCircuits && !verdicts_->Planned())
        Plan();
    // A repaint of the same text lays each drawing out as the plan chose, as the first paint did.
    layouts_ = CheckCircuits ? Layouts::AsPlanned : Layouts::AsBefore;
    Walk();
}

void LadderPaintPass::Plan()
{
    // Every drawing laid out as before and checked; those refused that an output partway along
    // laid out otherwise are laid out going on below their outputs and checked again.
    QuietCanvas quiet;
    LadderVerdicts before;
    LadderPaintPass first(quiet, plc_, false, &before);
    first.layouts_ = Layouts::AsBefore;
    first.Walk();
    LadderVerdicts below = before;
    bool again = false;
    for (int d = 0; d < first.drawings_; ++d)
        if (!before.Find(d).value_or(false) && first.belowOutputsIn_[static_cast<std::size_t>(d)]) {
            below.Forget(d);
            again = true;
        }
    if (again) {
        LadderPaintPass second(quiet, plc_, false, &below);
        second.layouts_ = Layouts::BelowOutputs;
        second.Walk();
    }
    for (int d = 0; d < first.drawings_; ++d) {
        const bool drawnAsBefore = before.Find(d).value_or(false);
        const bool drawnBelow = !drawnAsBefore && below.Find(d).value_or(false);
        verdicts_->Keep(d, drawnAsBefore || drawnBelow, drawnBelow);
    }
    verdicts_->MarkPlanned();
}

void LadderPaintPass::Walk()
{
    cursorY_ = 10;
    values_ = {};
    values_.NetworkTopY = cursorY_;
    currentCode_ = 0;
    previousCode_ = 0;
    headed_ = false;
    placed_ = false;
    drawings_ = 0;
    belowOutputsIn_.clear();
    // Lines before the first heading start a rung of their own at (0, 0).
    ResetNetwork(0, false);
    // The empty rows after the last instruction draw nothing and close no network.
    lastUsedRow_ = std::min(LastLine, plc_.Program.UsedRows() - 1);
    while (lastUsedRow_ >= 0 && Row(lastUsedRow_)[0] == '\0')
        --lastUsedRow_;
    for (int h = 0; h <= lastUsedRow_; ++h)
        h = PaintLine(h);
    // A network is drawn at its end, whatever its last line.
    DrawPending(lastUsedRow_);
}

void LadderPaintPass::Heading(int h, platform::Colour colour)
{
    canvas_.Text(10, cursorY_, TextAlignment::Left, Row(h).Text(), colour);
}

void LadderPaintPass::ResetNetwork(int h, bool afterHeading)
{
    rung_.Clear(h, afterHeading);
    cursorColumn_ = 0;
    cursorRow_ = 0;
    lookAheadDepth_ = 0;
    lowestBranchRow_ = 0;
    lpsRow_ = 0;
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
    belowOutputs_ = false;
    goOnBelow_ = layouts_ == Layouts::BelowOutputs
        || (layouts_ == Layouts::AsPlanned && verdicts_->GoesOnBelowOutputs(drawings_));
    values_.ClearPins(false);
}

bool LadderPaintPass::OpensRung(int h) const
{
    return afterOutput_ && codes::LdGroup.Holds(LadderClassifier::PrefixCode(Row(h))) && !JoinsLogicBefore(h);
}

bool LadderPaintPass::JoinsLogicBefore(int h) const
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

bool LadderPaintPass::GoesOnBelowOutput(int h) const
{
    if (!afterOutput_ || !(codes::Coils.Holds(previousCode_) || IsBoxCode(previousCode_)))
        return false;
    return Row(h).StartsWith("LPS") || (codes::LdGroup.Holds(currentCode_) && !OpensRung(h));
}

void LadderPaintPass::GoOnBelowOutput()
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

bool LadderPaintPass::RefusedAfterJump() const
{
    return codes::LdContacts.Holds(currentCode_) && previousCode_ == codes::Jmp;
}

void LadderPaintPass::BeginRung(int h)
{
    DrawPending(h - 1);
    cursorY_ += values_.CallExtraHeight;
    values_.CallExtraHeight = 0;
    cursorY_ += 20;
    values_.NetworkTopY = cursorY_;
    // As after a heading line, which has no code of its own.
    previousCode_ = 0;
    ResetNetwork(h, false);
}

void LadderPaintPass::DrawPending(int h)
{
    if (placed_)
        DrawNetwork(h);
}

void LadderPaintPass::Place(int code, int line)
{
    grid_.Place(cursorColumn_, cursorRow_, code, line);
    placed_ = true;
    if (InAny(code, { codes::Outputs, codes::Counters, codes::Bistables }))
        afterOutput_ = true;
}

int LadderPaintPass::PaintLine(int h)
{
    LineView line = Row(h);
    if (line[0] == '\0') {
        // Most rows are empty: one ends the instruction before it and draws the network the next
        // row closes, as the full pass below would.
        previousCode_ = currentCode_;
        currentCode_ = 0;
        if (ClosesNetwork(Row(h + 1)))
            DrawNetwork(h);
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
        DrawPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        Heading(h, Red);
        cursorY_ += 20;
        return h;
    }
    if (line.StartsWith("SUBRO")) {
        DrawPending(h - 1);
        headed_ = false;
        cursorY_ += values_.CallExtraHeight;
        values_.CallExtraHeight = 0;
        cursorY_ += 20;
        Heading(h, Red);
        cursorY_ += 20;
        values_.ClearPins(true);
        currentCode_ = 0;
        previousCode_ = 0;
        ResetNetwork(h, false);
        return h;
    }
    if (line.StartsWith("INTER")) {
        DrawPending(h - 1);
        ResetNetwork(h, false);
        headed_ = false;
        cursorY_ += 20;
        Heading(h, Red);
        cursorY_ += 20;
        return h;
    }
    if (line.StartsWith("VAR_INP") || line.StartsWith("VAR_IN_") || line.StartsWith("VAR_OUT")
        || line.Equals("VAR")) {
        while (h <= LastLine && !Row(h).StartsWith("END_VAR")) {
            Heading(h, platform::Black);
            cursorY_ += 10;
            ++h;
        }
        cursorY_ += 10;
        if (h > LastLine)
            return LastLine;
        line = Row(h);
    }
    if (IsNetworkHeading(line)) {
        DrawPending(h - 1);
        cursorY_ += values_.CallExtraHeight;
        values_.CallExtraHeight = 0;
        Heading(h, Green);
        cursorY_ += 20;
        values_.NetworkTopY = cursorY_;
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
            belowOutputs_ = true;
            if (goOnBelow_) {
                GoOnBelowOutput();
                wentOnBelowLine_ = h;
            }
        }
        afterOutput_ = false;
    }
    const bool collapse = LadderClassifier::IsNegatedSubtraction(plc_.Program, h);
    if (collapse)
        currentCode_ = codes::SubtractInt;
    const bool merged = !continuation && LadderClassifier::IsMergedWithMove(plc_.Program, h);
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
        DrawNetwork(h);
    return h;
}

bool LadderPaintPass::Draws()
{
    const int drawing = drawings_++;
    belowOutputsIn_.push_back(belowOutputs_);
    if (const std::optional<bool> known = verdicts_->Find(drawing))
        return *known;
    const bool draws = CheckCircuits ? LadderCircuitCheck::Draws(plc_, rung_) : !rung_.JumpRefusal;
    verdicts_->Keep(drawing, draws, goOnBelow_);
    return draws;
}

void LadderPaintPass::DrawNetwork(int last)
{
    placed_ = false;
    values_.NetworkTopY = cursorY_;
    rung_.LastLine = std::max(last, rung_.FirstLine);
    rung_.Values = values_;
    const bool draws = Draws();
    if (OnNetwork)
        OnNetwork(rung_, draws, cursorY_);
    if (!draws) {
        canvas_.Text(10, cursorY_, TextAlignment::Left, "No valido", Red);
        cursorY_ += 20;
        return;
    }
    // Labels are placed once the whole rung is known, so that each reads on its own, within the
    // rung: above where the next one starts, below a CALL's parameters too.
    LadderLabelCanvas labels(canvas_, cursorY_);
    LadderPaintContext ctx { labels, plc_, programStatus_, grid_, values_ };
    cursorY_ += 50 * LadderPainters::DrawRung(ctx, rung_.Wires) + 50;
    labels.Flush(cursorY_ + values_.CallExtraHeight);
}

void LadderPaintPass::VWire(int column, int rowA, int rowB)
{
    // A wire that reaches outside the grid belongs to an element that was dropped.
    if (!LadderGrid::Holds(column, rowA) || !LadderGrid::Holds(column, rowB))
        return;
    rung_.Wires.push_back({ true, column, rowA, rowB });
}

void LadderPaintPass::HWire(int row, int columnA, int columnB)
{
    if (!LadderGrid::Holds(columnA, row) || !LadderGrid::Holds(columnB, row))
        return;
    rung_.Wires.push_back({ false, row, columnA, columnB });
}

void LadderPaintPass::PushBranch()
{
    for (Stack* s : { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_ })
        for (int k = Depth - 1; k >= 1; --k)
            (*s)[k] = (*s)[k - 1];
}

void LadderPaintPass::PopBranch()
{
    for (Stack* s : { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_ }) {
        for (int k = 0; k < Depth - 1; ++k)
            (*s)[k] = (*s)[k + 1];
        (*s)[Depth - 1] = 0;
    }
}

void LadderPaintPass::Advance(int h)
{
    if (!LadderClassifier::IsO(Row(h + 1))) {
        ++cursorColumn_;
        ++branchEndColumns_[0];
    }
}

void LadderPaintPass::Down()
{
    cursorColumn_ = branchStartColumns_[1];
    cursorRow_ = branchBottomRows_[1] + 1;
}

void LadderPaintPass::Right()
{
    cursorColumn_ = branchEndColumns_[1];
    cursorRow_ = branchTopRows_[1];
}

bool LadderPaintPass::Layout(int& h, int code, bool merged)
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
    }
    if (code == codes::Call) {
        cursorRow_ = branchTopRows_[2];
        cursorColumn_
            = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1], branchEndColumns_[2] });
        values_.BoxColumn = cursorColumn_;
        values_.CallRungColumns = branchEndColumns_;
        values_.CallRungRows = branchTopRows_;
        cursorRow_ = branchTopRows_[0];
    }
    bool pattern = false;
    if (line.StartsWith("NOT")) {
        const bool sr = LadderClassifier::IsSrPattern(plc_.Program, h);
        if (sr || LadderClassifier::IsRsPattern(plc_.Program, h)) {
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
        lpsRow_ = cursorRow_;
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
        VWire(cursorColumn_, lpsRow_, cursorRow_);
    } else if (line.StartsWith("LPP")) {
        if (!Row(h + 1).StartsWith("LPS"))
            cursorRow_ = std::max({ cursorRow_, branchBottomRows_[0], lowestBranchRow_ });
        PopBranch();
        cursorColumn_ = branchStartColumns_[0];
        ++cursorRow_;
        branchTopRows_[0] = cursorRow_;
        branchBottomRows_[0] = cursorRow_;
        VWire(cursorColumn_, lpsRow_, cursorRow_);
    }
    return true;
}

void LadderPaintPass::LayOutLd(int h, int code)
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
                break;
            } else if (l.StartsWith("CALL")) {
                ++cursorRow_;
                cursorColumn_ = 0;
                outcome_ = Outcome::Call;
                break;
            } else if (LadderClassifier::IsSrPattern(plc_.Program, k)) {
                outcome_ = Outcome::Sr;
                break;
            } else if (LadderClassifier::IsRsPattern(plc_.Program, k)) {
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
        if (Row(h - 2)[0] == 'O' && outcome_ != Outcome::Ald)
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

    Place(code, h);
    branchStartColumns_[0] = cursorColumn_;
    branchTopRows_[0] = cursorRow_;
    branchEndColumns_[0] = cursorColumn_;
    branchBottomRows_[0] = cursorRow_;
    Advance(h);
    ++lookAheadDepth_;
    VWire(branchStartColumns_[0], branchTopRows_[0], branchTopRows_[1]);
}

void LadderPaintPass::LayOutA(int h, int code)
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

void LadderPaintPass::LayOutO(int h, int code)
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
        branchEndColumns_[0] = cursorColumn_;
        cursorColumn_ = branchStartColumns_[1];
        ++cursorRow_;
        ++branchBottomRows_[0];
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

void LadderPaintPass::LayOutOutput(int h, int code, bool merged)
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

void LadderPaintPass::LayOutNot(int h, int code)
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
    const bool afterContact = before[0] == 'L' || before[0] == 'A' || before[0] == 'O';
    if (!afterContact && codes::Outputs.Holds(previousCode_))
        VWire(cursorColumn_, branchBottomRows_[0], cursorRow_);
    if (afterContact)
        cursorRow_ = branchTopRows_[0];
    if (codes::Outputs.Holds(previousCode_)) {
        ++cursorRow_;
        VWire(cursorColumn_, branchBottomRows_[0], cursorRow_);
    }
    Place(code, h);
    Advance(h);
}

void LadderPaintPass::LayOutOld()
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
