#include "quarel/ladder/LadderPaintPass.h"

#include "quarel/ladder/check/LadderCircuitCheck.h"
#include "quarel/ladder/painters/LadderLabelCanvas.h"
#include "quarel/ladder/painters/LadderPaintContext.h"
#include "quarel/ladder/painters/LadderPainters.h"

#include <algorithm>
#include <vector>

namespace quarel::ladder {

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

// Hands each drawing of a layout to a function, with whether it begins a network: the first
// drawing and each after a heading do, a further rung of a network does not.
class DrawingReader : public LadderLayoutListener {
public:
    explicit DrawingReader(std::function<void(const LadderRung&, bool beginsNetwork)> read)
        : read_(std::move(read))
    {
    }
    void OnHeading(Heading heading, int) override { begins_ = begins_ || heading != Heading::Rung; }
    void OnDrawing(const LadderRung& rung) override
    {
        read_(rung, begins_);
        begins_ = false;
    }

private:
    std::function<void(const LadderRung&, bool)> read_;
    bool begins_ = true;
};

// Draws nothing, and measures as the canvas it stands for: a drawing below the view is drawn
// only for its height.
class UnseenCanvas : public LadderCanvas {
public:
    explicit UnseenCanvas(const LadderCanvas& seen)
        : seen_(seen)
    {
    }
    void Line(int, int, int, int) override { }
    void Box(int, int, int, int) override { }
    void Text(int, int, TextAlignment, std::string_view, platform::Colour) override { }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
    LadderTextSize Measure(std::string_view text) const override { return seen_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return seen_.MeasureSmall(text); }

private:
    const LadderCanvas& seen_;
};

// Draws on the canvas it stands for and finds the lowest pixel row anything drawn covers: a
// drawing may reach below its foot (a CALL's parameter rows do), and a repaint draws it whenever
// anything of it meets the view.
class ReachCanvas : public LadderCanvas {
public:
    explicit ReachCanvas(LadderCanvas& target)
        : target_(target)
    {
    }
    // Below the lowest row drawn on.
    int Bottom() const { return bottom_; }

    void Line(int x1, int y1, int x2, int y2) override
    {
        // A line leaves out its end point.
        Reach(y1 == y2 ? y1 + 1 : std::max(y1, y2 - 1) + 1);
        target_.Line(x1, y1, x2, y2);
    }
    void Box(int left, int top, int right, int bottom) override
    {
        Reach(bottom);
        target_.Box(left, top, right, bottom);
    }
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour) override
    {
        Reach(y + target_.Measure(text).Height);
        target_.Text(x, y, alignment, text, colour);
    }
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override
    {
        Reach(y + target_.MeasureSmall(text).Height);
        target_.SmallText(x, y, alignment, text);
    }
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override
    {
        Reach(bottom);
        target_.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    }
    void PowerFlowSquare(int left, int top, int right, int bottom) override
    {
        Reach(bottom);
        target_.PowerFlowSquare(left, top, right, bottom);
    }
    void Terminal(const LadderTerminal& terminal) override { target_.Terminal(terminal); }
    LadderTextSize Measure(std::string_view text) const override { return target_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return target_.MeasureSmall(text); }

private:
    void Reach(int below) { bottom_ = std::max(bottom_, below); }

    LadderCanvas& target_;
    int bottom_ = std::numeric_limits<int>::min();
};

bool Passes(const engine::PlcState& plc, const LadderRung& rung, LadderCircuitCheck::NetworkBudget& budget)
{
    return LadderCircuitCheck::Check(plc, rung, budget) == LadderCircuitCheck::Verdict::Draws;
}

} // namespace

void LadderPaintPass::Run()
{
    if (CheckCircuits && !verdicts_->Planned())
        Plan();
    const LadderVerdicts::Foot* foot = CheckCircuits ? verdicts_->FootOf() : nullptr;
    whole_ = foot == nullptr;
    const LadderVerdicts::Start start = whole_ ? LadderVerdicts::Start {} : verdicts_->StartAbove(ViewTop);
    cursorY_ = start.Y;
    callExtraHeight_ = start.CallExtraHeight;
    reach_ = start.Reach;
    lastValues_ = start.Before;
    start_.reset();
    // A repaint may start inside a routine.
    routineRow_ = -1;
    for (int row = start.Line; row >= 0; --row) {
        const engine::LineView line = plc_.Program.RawRow(row);
        if (line.StartsWith("SUBRO") || line.StartsWith("INTER"))
            routineRow_ = row;
        if (routineRow_ >= 0 || line.StartsWith("ORGAN"))
            break;
    }
    // A repaint lays each drawing out as the plan chose, as the first paint did.
    LadderLayout layout(plc_.Program, *this,
        [this](int drawing) { return CheckCircuits ? verdicts_->LayoutOf(drawing) : UncheckedLayout; });
    layout.RunFrom(start.Line, start.Drawing, start.Before);
    if (!whole_) {
        cursorY_ = foot->Y;
        values_ = foot->Values;
        return;
    }
    values_ = layout.Values();
    values_.NetworkTopY = cursorY_;
    values_.CallExtraHeight = callExtraHeight_;
    if (CheckCircuits)
        verdicts_->KeepFoot({ cursorY_, values_ });
}

void LadderPaintPass::Plan()
{
    // Every drawing laid out straight and checked; those refused that an output partway along
    // laid out otherwise are laid out going on below their outputs and checked again. The checks
    // of a network's drawings spend from one budget, in that order, so that each verdict stays a
    // function of the text.
    std::vector<LadderCircuitCheck::NetworkBudget> budgets;
    std::vector<std::size_t> networkOf;
    std::vector<bool> again;
    DrawingReader straight([&](const LadderRung& rung, bool beginsNetwork) {
        if (beginsNetwork || budgets.empty())
            budgets.emplace_back();
        networkOf.push_back(budgets.size() - 1);
        const bool draws = Passes(plc_, rung, budgets.back());
        verdicts_->Keep(rung.Index, draws, rung.LaidOut);
        again.push_back(!draws && rung.OutputPartwayAlong);
    });
    LadderLayout(plc_.Program, straight, [](int) { return LadderRung::Layout::Straight; }).Run();
    if (std::find(again.begin(), again.end(), true) != again.end()) {
        auto tried = [&](int drawing) {
            return drawing >= 0 && drawing < static_cast<int>(again.size())
                && again[static_cast<std::size_t>(drawing)];
        };
        DrawingReader below([&](const LadderRung& rung, bool) {
            if (tried(rung.Index))
                verdicts_->Keep(rung.Index,
                    Passes(plc_, rung, budgets[networkOf[static_cast<std::size_t>(rung.Index)]]),
                    rung.LaidOut);
        });
        LadderLayout(plc_.Program, below, [&](int drawing) {
            return tried(drawing) ? LadderRung::Layout::BelowOutputs : LadderRung::Layout::Straight;
        }).Run();
    }
    verdicts_->MarkPlanned();
}

void LadderPaintPass::Heading(int h, platform::Colour colour)
{
    if (InView(cursorY_, cursorY_ + 20))
        canvas_.Text(10, cursorY_, TextAlignment::Left, plc_.Program.RawRow(h).Text(), colour);
}

void LadderPaintPass::StartDrawingBelow()
{
    cursorY_ += callExtraHeight_;
    callExtraHeight_ = 0;
}

void LadderPaintPass::OnHeading(LadderLayoutListener::Heading heading, int line)
{
    // A repaint may start its layout at a network's heading.
    if (heading == Heading::Network && whole_ && CheckCircuits)
        start_ = LadderVerdicts::Start { line, 0, cursorY_, callExtraHeight_,
            std::max(reach_, cursorY_ + callExtraHeight_), lastValues_ };
    else if (heading != Heading::Rung)
        start_.reset();
    if (heading == Heading::Block)
        routineRow_ = -1;
    else if (heading == Heading::Subroutine || heading == Heading::Interrupt)
        routineRow_ = line;
    switch (heading) {
    case Heading::Block:
        StartDrawingBelow();
        Heading(line, Red);
        cursorY_ += 20;
        break;
    case Heading::Subroutine:
        // As the layout clears its values for a subroutine.
        lastValues_.ClearPins(true);
        StartDrawingBelow();
        cursorY_ += 20;
        Heading(line, Red);
        cursorY_ += 20;
        break;
    case Heading::Interrupt:
        StartDrawingBelow();
        cursorY_ += 20;
        Heading(line, Red);
        cursorY_ += 20;
        break;
    case Heading::Declaration:
        // A full line of the font apart: closer, each line's foot runs into the next one's top.
        Heading(line, platform::Black);
        cursorY_ += canvas_.Measure(plc_.Program.RawRow(line).Text()).Height;
        break;
    case Heading::DeclarationsEnd:
        cursorY_ += 10;
        break;
    case Heading::Network:
        StartDrawingBelow();
        Heading(line, Green);
        cursorY_ += 20;
        break;
    case Heading::Rung:
        StartDrawingBelow();
        cursorY_ += 20;
        break;
    }
}

bool LadderPaintPass::Draws(const LadderRung& rung)
{
    if (!CheckCircuits)
        return !rung.Refused;
    if (const std::optional<bool> known = verdicts_->Find(rung.Index))
        return *known;
    // Left without a verdict by the plan: checked as a network of its own.
    const bool draws = LadderCircuitCheck::Check(plc_, rung) == LadderCircuitCheck::Verdict::Draws;
    verdicts_->Keep(rung.Index, draws, rung.LaidOut);
    return draws;
}

void LadderPaintPass::OnDrawing(const LadderRung& rung)
{
    const bool draws = Draws(rung);
    if (OnNetwork)
        OnNetwork(rung, draws, cursorY_);
    if (start_) {
        start_->Drawing = rung.Index;
        verdicts_->KeepStart(std::move(*start_));
        start_.reset();
    }
    lastValues_ = rung.Values;
    if (!draws) {
        if (InView(cursorY_, cursorY_ + 20))
            canvas_.Text(10, cursorY_, TextAlignment::Left, "No valido", Red);
        cursorY_ += 20;
        return;
    }
    // A drawing a paint of this text has drawn keeps its height: out of view, it is passed over.
    const LadderVerdicts::Painted* painted = CheckCircuits ? verdicts_->PaintedOf(rung.Index) : nullptr;
    if (painted && !InView(cursorY_, cursorY_ + painted->Reach)) {
        cursorY_ += painted->Height;
        callExtraHeight_ = painted->CallExtraHeight;
        return;
    }
    const int top = cursorY_;
    LadderLayoutValues values = rung.Values;
    values.NetworkTopY = cursorY_;
    values.CallExtraHeight = callExtraHeight_;
    // Labels are placed once the whole rung is known, so that each reads on its own, within the
    // rung: above where the next one starts, below a CALL's parameters too.
    UnseenCanvas unseen(canvas_);
    ReachCanvas drawn(top >= ViewBottom ? unseen : canvas_);
    LadderLabelCanvas labels(drawn, cursorY_, painted ? &painted->Rows : nullptr);
    // A routine's live values are what its last run left in its L memory.
    static const engine::LocalMemory NotRun;
    const engine::LocalMemory* locals = nullptr;
    if (routineRow_ >= 0) {
        locals = plc_.LastLocalsOf(routineRow_);
        if (!locals)
            locals = &NotRun;
    }
    LadderPaintContext ctx { labels, plc_, programStatus_, rung.Grid, values, locals };
    cursorY_ += CellSize * (LadderPainters::DrawRung(ctx, rung.Wires) + 1);
    callExtraHeight_ = values.CallExtraHeight;
    cursorY_ += labels.Flush(cursorY_ + callExtraHeight_, top < ViewBottom);
    const int reach = std::max(cursorY_ + callExtraHeight_, drawn.Bottom());
    reach_ = std::max(reach_, reach);
    if (CheckCircuits && !painted)
        verdicts_->KeepPainted(rung.Index, { cursorY_ - top, callExtraHeight_, reach - top, labels.Rows() });
}

} // namespace quarel::ladder
