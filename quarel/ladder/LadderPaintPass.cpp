#include "quarel/ladder/LadderPaintPass.h"

#include "quarel/ladder/LadderClassifier.h"
#include "quarel/ladder/LadderPaintContext.h"
#include "quarel/ladder/LadderPainters.h"
#include "quarel/ladder/LadderText.h"

#include <algorithm>

namespace quarel::ladder {

using engine::ProgramText;

namespace {

constexpr int LastLine = ProgramText::RowCount - 1;

bool InRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

// A box of the previous line: its row and the filler below it.
bool IsBoxCode(int code)
{
    return InRange(code, 206, 346) || InRange(code, 373, 375);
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
    return IsNetworkHeading(next) || next.StartsWith("SUBR") || next.StartsWith("INTE") || next.StartsWith("END_")
        || next.StartsWith("***");
}

} // namespace

LadderPaintPass::LadderPaintPass(LadderCanvas& canvas, const engine::PlcState& plc, bool programStatus)
    : canvas_(canvas)
    , plc_(plc)
    , programStatus_(programStatus)
{
}

void LadderPaintPass::Run()
{
    cursorY_ = 10;
    values_ = {};
    values_.NetworkTopY = cursorY_;
    grid_.Empty();
    currentCode_ = 0;
    previousCode_ = 0;
    // Lines before the first heading are laid out as a network of their own from (0, 0).
    ResetNetwork();
    // The empty rows after the last instruction draw nothing and close no network.
    lastUsed_ = LastLine;
    while (lastUsed_ >= 0 && Row(lastUsed_)[0] == '\0')
        --lastUsed_;
    for (int h = 0; h <= lastUsed_; ++h)
        h = PaintLine(h);
}

void LadderPaintPass::Heading(int h, platform::Colour colour)
{
    canvas_.Text(10, cursorY_, TextAlignment::Left, Row(h).Text(), colour);
}

void LadderPaintPass::ResetNetwork()
{
    cc_ = 0;
    cr_ = 0;
    lookAheadDepth_ = 0;
    lowestBranchRow_ = 0;
    lpsRow_ = 0;
    subtractPatternFlag_ = 0;
    outcome_ = Outcome::None;
    ldSeen_ = false;
    start_ = {};
    cur_ = {};
    top_ = {};
    bot_ = {};
    values_.ClearPins(false);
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
            DrawNetwork();
        return h;
    }
    if (line.StartsWith("//") || line.StartsWith("TITL") || line.StartsWith("BEGI") || line.StartsWith("END_"))
        return h;
    const bool continuation = line[0] == ' ' && line[1] == ' ';
    if (!continuation) {
        previousCode_ = currentCode_;
        currentCode_ = 0;
    }

    if (line.StartsWith("ORGAN")) {
        Heading(h, Red);
        cursorY_ += 20;
        return h;
    }
    if (line.StartsWith("SUBRO")) {
        cursorY_ += values_.CallExtraHeight;
        values_.CallExtraHeight = 0;
        cursorY_ += 20;
        Heading(h, Red);
        cursorY_ += 20;
        values_.ClearPins(true);
        currentCode_ = 0;
        previousCode_ = 0;
        grid_.Empty();
        ResetNetwork();
        return h;
    }
    if (line.StartsWith("INTER")) {
        cursorY_ += 20;
        Heading(h, Red);
        cursorY_ += 20;
        return h;
    }
    if (line.StartsWith("VAR_INP") || line.StartsWith("VAR_IN_") || line.StartsWith("VAR_OUT") || line.Equals("VAR")) {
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
        cursorY_ += values_.CallExtraHeight;
        values_.CallExtraHeight = 0;
        grid_.Empty();
        Heading(h, Green);
        cursorY_ += 20;
        values_.NetworkTopY = cursorY_;
        ResetNetwork();
    }

    if (!continuation && !line.StartsWith("END_VAR"))
        currentCode_ = LadderClassifier::PrefixCode(line);
    const bool collapse = LadderClassifier::IsNegatedSubtraction(plc_.Program, h);
    if (collapse)
        currentCode_ = 292;
    const bool merged = !continuation && LadderClassifier::IsMergedWithMove(plc_.Program, h);
    if (collapse) {
        cr_ -= 4;
        for (int r = cr_ + 1; r <= cr_ + 4; ++r)
            grid_.Place(cc_, r, 0, 0);
        subtractPatternFlag_ = 1;
        VWire(cc_, cr_ - 1, cr_ + 1);
    }
    if (merged)
        cr_ -= 2;

    // A network in which a contact opens right after a jump cannot be drawn.
    if (InRange(currentCode_, 100, 103) && previousCode_ == 352) {
        canvas_.Text(10, cursorY_, TextAlignment::Left, "No valido", Red);
        cursorY_ += 20;
        int k = h;
        while (k <= LastLine && !IsNetworkHeading(Row(k)) && !Row(k).StartsWith("END"))
            ++k;
        return std::min(k, LastLine);
    }

    if (!Layout(h, currentCode_, merged))
        return h;

    if (ClosesNetwork(Row(h + 1)))
        DrawNetwork();
    return h;
}

void LadderPaintPass::DrawNetwork()
{
    values_.NetworkTopY = cursorY_;
    if (OnNetwork)
        OnNetwork(grid_, cursorY_);
    LadderPaintContext ctx { canvas_, plc_, programStatus_, grid_, values_ };
    int maxRow = 0;
    for (int i = 0; i < LadderGrid::Size; ++i) {
        for (int j = 0; j < LadderGrid::Size; ++j) {
            const LadderCell cell = grid_.Get(i, j);
            if (cell.Code == 0)
                continue;
            LadderPainters::Draw(ctx, 50 * i + 10, 50 * j + cursorY_, cell.Line, cell.Code);
            if (cell.Code > 0)
                maxRow = std::max(maxRow, j);
        }
    }
    cursorY_ += 50 * maxRow + 50;
}

void LadderPaintPass::VWire(int column, int rowA, int rowB)
{
    // A wire that reaches outside the grid belongs to an element that was dropped.
    if (!LadderGrid::Holds(column, rowA) || !LadderGrid::Holds(column, rowB))
        return;
    const int x = 50 * column + 10;
    canvas_.Line(x, 50 * rowA + 25 + cursorY_, x, 50 * rowB + 25 + cursorY_);
}

void LadderPaintPass::HWire(int row, int columnA, int columnB)
{
    if (!LadderGrid::Holds(columnA, row) || !LadderGrid::Holds(columnB, row))
        return;
    const int y = 50 * row + 25 + cursorY_;
    canvas_.Line(50 * columnA + 10, y, 50 * columnB + 10, y);
}

void LadderPaintPass::PushBranch()
{
    for (Stack* s : { &start_, &top_, &cur_, &bot_ })
        for (int k = Depth - 1; k >= 1; --k)
            (*s)[k] = (*s)[k - 1];
}

void LadderPaintPass::PopBranch()
{
    for (Stack* s : { &start_, &top_, &cur_, &bot_ }) {
        for (int k = 0; k < Depth - 1; ++k)
            (*s)[k] = (*s)[k + 1];
        (*s)[Depth - 1] = 0;
    }
}

void LadderPaintPass::Advance(int h)
{
    if (!LadderClassifier::IsO(Row(h + 1))) {
        ++cc_;
        ++cur_[0];
    }
}

void LadderPaintPass::Down()
{
    cc_ = start_[1];
    cr_ = bot_[1] + 1;
}

void LadderPaintPass::Right()
{
    cc_ = cur_[1];
    cr_ = top_[1];
}

bool LadderPaintPass::Layout(int& h, int code, bool merged)
{
    const LineView line = Row(h);
    const LineView before = Row(h - 1);

    if (code == 1) {
        HWire(top_[0], cc_ + 2, cc_ + 3);
        cc_ += 3;
        start_[0] = cc_;
        cur_[0] = cc_;
        cr_ = top_[0];
        bot_[0] = cr_;
        return false;
    }
    if (InRange(code, 100, 127) && line.StartsWith("LD") && ReadsL60(line)) {
        ++cc_;
        return false;
    }
    if (InRange(code, 100, 127)) {
        LayOutLd(h, code);
        return false;
    }
    if (InRange(code, 130, 157)) {
        LayOutA(h, code);
        return false;
    }
    if (InRange(code, 160, 187)) {
        LayOutO(h, code);
        return false;
    }
    if (InRange(code, 200, 380)) {
        if (code == 200 && (outcome_ == Outcome::Call || ReadsL60(line))) {
            cc_ = 0;
            start_[0] = 0;
            return false;
        }
        LayOutOutput(h, code, merged);
    }
    if (InRange(code, 400, 402)) {
        if (code == 402) {
            cr_ = top_[2];
            cc_ = std::max({ cc_, cur_[0], cur_[1], cur_[2] });
            values_.BoxColumn = cc_;
            Place(code, h);
            values_.BoxInputRows = { top_[2], top_[1], top_[0] };
        } else {
            cr_ = top_[1];
            cc_ = std::max({ cc_, cur_[0], cur_[1] });
            values_.BoxColumn = cc_;
            Place(code, h);
            values_.BoxInputRows = { top_[1], top_[0], 0 };
        }
        cr_ = top_[0];
    }
    if (code == 380) {
        cr_ = top_[2];
        cc_ = std::max({ cc_, cur_[0], cur_[1], cur_[2] });
        values_.BoxColumn = cc_;
        values_.CallRungColumns = cur_;
        values_.CallRungRows = top_;
        cr_ = top_[0];
    }
    bool pattern = false;
    if (line.StartsWith("NOT")) {
        const bool sr = LadderClassifier::IsSrPattern(plc_.Program, h);
        if (sr || LadderClassifier::IsRsPattern(plc_.Program, h)) {
            pattern = true;
            cr_ = top_[1];
            cc_ = std::max({ cc_, cur_[0], cur_[1] });
            values_.BoxColumn = cc_;
            Place(sr ? LadderClassifier::SrBox : LadderClassifier::RsBox, h);
            values_.BoxInputRows = { top_[1], top_[0], values_.BoxInputRows[2] };
            cr_ = top_[0];
            cc_ = values_.BoxColumn + 3;
            cr_ = values_.BoxInputRows[0];
            const int after = h + (sr ? 4 : 8);
            const LineView following = Row(after);
            if (!(IsNetworkHeading(following) || following.StartsWith("SUBR") || following.StartsWith("INTE")
                    || following.StartsWith("END_") || following.StartsWith("***") || following.StartsWith("AEN")))
                HWire(cr_, cc_ - 2, cc_);
            h += sr ? 3 : 7;
        }
    }
    if (InRange(code, 10, 12) && !pattern) {
        LayOutNot(h, code);
        return false;
    }
    if (line.StartsWith("ALD")) {
        cc_ = std::max(cc_, cur_[0]);
        PopBranch();
        return false;
    }
    if (line.StartsWith("OLD")) {
        LayOutOld();
        return false;
    }
    if (line.StartsWith("LPS")) {
        if (before.StartsWith("LPP"))
            lowestBranchRow_ = cr_;
        if (before.StartsWith("ALD"))
            cr_ = top_[0];
        start_[0] = std::max(cur_[0], cc_);
        if (before.StartsWith("ALD"))
            lowestBranchRow_ = top_[0];
        lpsRow_ = cr_;
        PushBranch();
    }
    if (line.StartsWith("LRD")) {
        cr_ = std::max({ cr_, bot_[0], lowestBranchRow_ });
        start_[0] = start_[1];
        top_[0] = top_[1];
        cur_[0] = cur_[1];
        bot_[0] = bot_[1];
        cc_ = start_[0];
        ++cr_;
        top_[0] = cr_;
        bot_[0] = cr_;
        VWire(cc_, lpsRow_, cr_);
    } else if (line.StartsWith("LPP")) {
        if (!Row(h + 1).StartsWith("LPS"))
            cr_ = std::max({ cr_, bot_[0], lowestBranchRow_ });
        PopBranch();
        cc_ = start_[0];
        ++cr_;
        top_[0] = cr_;
        bot_[0] = cr_;
        VWire(cc_, lpsRow_, cr_);
    }
    return true;
}

void LadderPaintPass::LayOutLd(int h, int code)
{
    if (lookAheadDepth_ == 0) {
        cc_ = 0;
        cr_ = 0;
        for (int k = 1; k < Depth; ++k) {
            start_[k] = 0;
            top_[k] = 0;
        }
        cur_ = {};
        bot_ = {};
    } else {
        cur_[0] = std::max(cur_[0], cc_);
        bot_[0] = std::max(bot_[0], cr_);
        PushBranch();
        outcome_ = Outcome::None;
        ldSeen_ = false;
        lookAheadDepth_ = 0;
        for (int k = h + 1; k <= lastUsed_; ++k) {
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
                ++cr_;
                cc_ = 0;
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
    if (InRange(previousCode_, 10, 12) && (stopping || outcome_ == Outcome::Old))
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
        cc_ = start_[0];
        cr_ = top_[0];
    }

    Place(code, h);
    start_[0] = cc_;
    top_[0] = cr_;
    cur_[0] = cc_;
    bot_[0] = cr_;
    Advance(h);
    ++lookAheadDepth_;
    VWire(start_[0], top_[0], top_[1]);
}

void LadderPaintPass::LayOutA(int h, int code)
{
    const LineView before = Row(h - 1);
    if (InRange(previousCode_, 200, 380)) {
        cc_ = cur_[0];
        ++cr_;
        VWire(cc_, cr_, cr_ - 1);
    }
    if (IsBoxCode(previousCode_))
        VWire(cc_, cr_, cr_ - 2);
    if (LadderClassifier::IsO(before)) {
        cc_ = cur_[0];
        cr_ = top_[0];
    }
    if (before.StartsWith("ALD")) {
        bot_[0] = cr_;
        cr_ = top_[0];
    }
    if (before.StartsWith("OLD")) {
        cur_[0] = cc_;
        bot_[0] = cr_;
        cr_ = top_[0];
    }
    Place(code, h);
    Advance(h);
}

void LadderPaintPass::LayOutO(int h, int code)
{
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsLd(before)) {
        lowestBranchRow_ = top_[0];
        cr_ = top_[0] + 1;
        ++bot_[0];
        VWire(start_[0], top_[0], bot_[0]);
        VWire(cur_[0] + 1, top_[0], bot_[0]);
    }
    if (LadderClassifier::IsA(before)) {
        cur_[0] = cc_;
        cc_ = start_[0];
        cr_ = bot_[0] + 1;
        ++bot_[0];
        HWire(bot_[0], start_[0] + 1, cur_[0] + 1);
        VWire(start_[0], top_[0], bot_[0]);
        VWire(cur_[0] + 1, top_[0], bot_[0]);
    }
    if (InRange(previousCode_, 10, 12)) {
        cur_[0] = cc_;
        cc_ = start_[0];
        cr_ = bot_[0] + 1;
        ++bot_[0];
        VWire(start_[0], cr_ - 1, cr_);
        if (start_[0] != cur_[0])
            HWire(cr_, start_[0] + 1, cur_[0] + 1);
        VWire(cur_[0] + 1, top_[0], bot_[0]);
    }
    if (LadderClassifier::IsO(before)) {
        ++cr_;
        ++bot_[0];
        VWire(start_[0], cr_ - 1, cr_);
        if (start_[0] != cur_[0])
            HWire(cr_, start_[0] + 1, cur_[0] + 1);
        VWire(cur_[0] + 1, cr_ - 1, cr_);
    }
    if (before.StartsWith("ALD")) {
        cur_[0] = cc_;
        cc_ = start_[1];
        ++cr_;
        ++bot_[0];
        HWire(bot_[0] + 1, start_[0] + 1, cur_[0]);
        VWire(cur_[0], bot_[0], bot_[0] + 1);
    }
    if (before.StartsWith("OLD")) {
        cc_ = start_[0];
        ++cr_;
        ++bot_[0];
        VWire(start_[0], cr_ - 1, cr_);
        HWire(cr_, start_[0] + 1, cur_[0]);
        VWire(cur_[0], cr_ - 1, cr_);
    }
    Place(code, h);
    Advance(h);
    if (before.StartsWith("OL"))
        --cur_[0];
    if (before.StartsWith("AL"))
        --cur_[0];
    lowestBranchRow_ = bot_[0];
}

void LadderPaintPass::LayOutOutput(int h, int code, bool merged)
{
    const LineView before = Row(h - 1);
    if (InRange(previousCode_, 200, 380)) {
        int y = cr_ < 0 ? 0 : cr_;
        if (IsBoxCode(previousCode_)) {
            if (y != 0 && !merged) {
                if (code == 373)
                    --y;
                if (subtractPatternFlag_)
                    subtractPatternFlag_ = 0;
                else
                    VWire(cc_, y - 1, y + 1);
            }
        } else {
            VWire(cc_, y, y + 1);
        }
    }
    if (InRange(previousCode_, 100, 127))
        cr_ = top_[0];
    if (InRange(previousCode_, 160, 187)) {
        cr_ = top_[0];
        cc_ = cur_[0];
    }
    if (InRange(previousCode_, 200, 205))
        ++cr_;
    if (InRange(previousCode_, 351, 358) || InRange(previousCode_, 370, 372) || previousCode_ == 380) {
        ++cr_;
        if (code == 322)
            --cr_;
    }
    if (InRange(previousCode_, 206, 346) || InRange(previousCode_, 371, 375)) {
        ++cr_;
        if (code == 373)
            --cr_;
    }
    if (before.StartsWith("OLD"))
        cr_ = top_[0];
    if (before.StartsWith("ALD"))
        cr_ = top_[0];

    Place(code, h);
    if (InRange(code, 206, 346) || InRange(code, 373, 375) || code == 350 || code == 361) {
        ++cr_;
        grid_.SetCode(cc_, cr_, LadderClassifier::Filler);
    }
    const LineView next = Row(h + 1);
    const bool newRung = next[0] == 'L' || next[0] == 'A' || next.StartsWith("NO") || next[0] == 'E';
    const bool excluded = next.StartsWith("AND") || next.StartsWith("ORD") || next.StartsWith("ATH ")
        || next.StartsWith("ENCO") || next.StartsWith("END") || next.StartsWith("ENI");
    if (((InRange(code, 206, 346) && newRung) || InRange(code, 373, 375)) && !excluded && code != 252
        && code != 253 && code != 317 && code != 318) {
        ++cr_;
        grid_.SetCode(cc_, cr_, LadderClassifier::Filler);
    }
}

void LadderPaintPass::LayOutNot(int h, int code)
{
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsO(before)) {
        cc_ = cur_[0];
        cr_ = top_[0];
    }
    if (before.StartsWith("ALD")) {
        bot_[0] = cr_;
        cr_ = top_[1];
    }
    if (before.StartsWith("OLD"))
        cr_ = top_[1];
    const bool afterContact = before[0] == 'L' || before[0] == 'A' || before[0] == 'O';
    if (!afterContact && InRange(previousCode_, 200, 380))
        VWire(cc_, bot_[0], cr_);
    if (afterContact)
        cr_ = top_[0];
    if (InRange(previousCode_, 200, 380)) {
        ++cr_;
        VWire(cc_, bot_[0], cr_);
    }
    Place(code, h);
    Advance(h);
}

void LadderPaintPass::LayOutOld()
{
    lowestBranchRow_ = bot_[0];
    const int t = top_[0];
    cc_ = std::max(cc_, cur_[0]);
    cur_[1] = std::max(cur_[1], cur_[0]);
    cr_ = std::max(cr_, bot_[0]);
    bot_[1] = std::max(bot_[1], bot_[0]);
    if (cc_ < cur_[1]) {
        HWire(top_[0], cur_[1], cc_);
        cc_ = cur_[1];
    }
    cr_ = std::max(cr_, bot_[1]);
    PopBranch();
    VWire(cc_, top_[0], t);
    if (cc_ > cur_[0])
        HWire(top_[0], cur_[0], cc_);
    for (int k = cc_; k >= 1; --k) {
        if (grid_.Get(k - 1, top_[0]).Code != 0)
            break;
        HWire(top_[0], k - 1, k);
    }
}

} // namespace quarel::ladder
