#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include "quarel/ladder/painters/LadderLabelWords.h"
#include "quarel/ladder/painters/LadderTextRowSearch.h"

#include <algorithm>
#include <utility>

namespace quarel::ladder {

using Kind = LadderHeldCall::Kind;

namespace {

LadderHeldCall Held(Kind what, int x1, int y1, int x2 = 0, int y2 = 0)
{
    LadderHeldCall c;
    c.What = what;
    c.X1 = x1;
    c.Y1 = y1;
    c.X2 = x2;
    c.Y2 = y2;
    return c;
}

LadderHeldCall HeldText(
    Kind what, int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour)
{
    LadderHeldCall c = Held(what, x, y);
    c.Alignment = alignment;
    c.Words = std::string(text);
    c.Colour = colour;
    return c;
}

} // namespace

void LadderLabelCanvas::Hold(LadderHeldCall call)
{
    // A rung's painters make some tens of calls.
    if (drawn_.Calls.empty())
        drawn_.Calls.reserve(64);
    drawn_.Calls.push_back(std::move(call));
}

void LadderLabelCanvas::HoldLabel(
    int x, int y, TextAlignment alignment, std::string_view text, bool small, bool byElement)
{
    // The row of cells the label stands in, over its lead or under it.
    const int row = std::max(0, (y - top_) / CellSize);
    const bool under = y - top_ - CellSize * row >= HalfCell;
    drawn_.Labels.push_back({ x, y, alignment, std::string(text), small, drawn_.Calls.size(),
        top_ + CellSize * row + HalfCell, under, 0, byElement });
}

void LadderLabelCanvas::Line(int x1, int y1, int x2, int y2)
{
    Hold(Held(Kind::Line, x1, y1, x2, y2));
}

void LadderLabelCanvas::Box(int left, int top, int right, int bottom)
{
    Hold(Held(Kind::Box, left, top, right, bottom));
}

void LadderLabelCanvas::Text(
    int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour)
{
    Hold(HeldText(Kind::Text, x, y, alignment, text, colour));
}

void LadderLabelCanvas::Arc(
    int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    LadderHeldCall arc = Held(Kind::Arc, left, top, right, bottom);
    arc.XStart = xStart;
    arc.YStart = yStart;
    arc.XEnd = xEnd;
    arc.YEnd = yEnd;
    Hold(std::move(arc));
}

void LadderLabelCanvas::PowerFlowSquare(int left, int top, int right, int bottom)
{
    Hold(Held(Kind::Square, left, top, right, bottom));
}

void LadderLabelCanvas::Label(int x, int y, TextAlignment alignment, std::string_view text)
{
    HoldLabel(x, y, alignment, text, false, false);
}

void LadderLabelCanvas::SmallLabel(int x, int y, TextAlignment alignment, std::string_view text)
{
    HoldLabel(x, y, alignment, text, true, false);
}

void LadderLabelCanvas::ElementLabel(int x, int y, TextAlignment alignment, std::string_view text, bool small)
{
    HoldLabel(x, y, alignment, text, small, true);
}

void LadderLabelCanvas::SmallText(int x, int y, TextAlignment alignment, std::string_view text)
{
    Hold(HeldText(Kind::SmallText, x, y, alignment, text, platform::Black));
}

namespace {

// A live value takes what room the operands leave: the labels stand with their values unless
// those leave out more operands than placing the operands alone does, or put more away from
// their elements.
LadderLabelPlacer::Placing ValuesWhereTheyFit(
    LadderLabelPlacer::Placing withValues, LadderLabelPlacer::Placing alone)
{
    const bool crowded = withValues.LeftOut.size() > alone.LeftOut.size()
        || (withValues.LeftOut.size() == alone.LeftOut.size() && withValues.Astray > alone.Astray);
    return crowded ? std::move(alone) : std::move(withValues);
}

// Labels left out, or away from their elements or pins, with the fewest first.
bool Fewer(const LadderLabelPlacer::Placing& a, const LadderLabelPlacer::Placing& b)
{
    return a.LeftOut.size() < b.LeftOut.size()
        || (a.LeftOut.size() == b.LeftOut.size() && a.Astray + a.OffPins < b.Astray + b.OffPins);
}

} // namespace

int LadderLabelCanvas::Flush(int foot, bool inView)
{
    const std::vector<LadderHeldLabel>& labels = drawn_.Labels;
    if (labels.empty()) {
        Hand({});
        return 0;
    }
    const bool values = std::any_of(labels.begin(), labels.end(),
        [](const LadderHeldLabel& l) { return labels::OperandOf(l.Words) != l.Words; });

    if (known_) {
        for (const LadderTextRows::Row& r : known_->Rows)
            rows_.Add(drawn_, top_ + r.At, r.Height);
        manyLines_ = known_->ManyLines;
        columns_ = known_->Columns;
        if (!inView) {
            Hand({});
            return rows_.Height();
        }
        Placing placing = Place(foot, values);
        // The operands are placed alone only where a value crowded one out or away from its
        // element, as the first paint chose.
        if (values && (!placing.LeftOut.empty() || placing.Astray > 0))
            placing = ValuesWhereTheyFit(std::move(placing), Place(foot, false));
        Hand(placing);
        return rows_.Height();
    }

    // Where every label stands where its painter put it, value and all, each operand alone would
    // too, within the same place: the rung takes no rows.
    if (values && inView) {
        if (std::optional<Placing> home = Placer(foot).AllAtHome(true)) {
            Hand(*home);
            return 0;
        }
    } else if (values && Placer(foot).AllAtHome(false)) {
        // Out of view, the same rows without the values: where every operand stands where its
        // painter put it, the rung takes none, whether the values have room there or not (a value
        // only widens its operand's place). Else neither have, and the try spent as much.
        Hand({});
        return 0;
    }
    // The rows are found for the operands alone, so that no live value moves what follows.
    Placing alone = Place(foot, false);
    if (!alone.LeftOut.empty())
        TakeRows(foot, alone);
    // Where labels spread past their elements and leave others no room even so (a long mask
    // under a compare takes the room under the next one), or stand away from their elements, each
    // keeps to its own element's column, with the rows that needs, if fewer are left out or away
    // so.
    if (!alone.LeftOut.empty() || alone.Astray > 0 || alone.OffPins > 0) {
        const LadderRungRows spread = rows_;
        const bool spreadManyLines = manyLines_;
        rows_ = {};
        manyLines_ = true;
        columns_ = true;
        placer_.reset();
        Placing narrow = Place(foot, false);
        if (!narrow.LeftOut.empty())
            TakeRows(foot, narrow);
        if (Fewer(narrow, alone)) {
            alone = std::move(narrow);
        } else {
            rows_ = spread;
            manyLines_ = spreadManyLines;
            columns_ = false;
            placer_.reset();
            alone = Place(foot, false);
        }
    }
    if (!inView)
        Hand({});
    else
        Hand(values ? ValuesWhereTheyFit(Place(foot, true), std::move(alone)) : alone);
    return rows_.Height();
}

void LadderLabelCanvas::TakeRows(int foot, Placing& alone)
{
    LadderTextRowSearch search(target_, drawn_, top_, foot, rows_, manyLines_);
    search.Run(
        alone.LeftOut,
        [&] {
            alone = Place(foot, false);
            return alone.LeftOut;
        },
        [&] { return placer_->Spent(); });
}

LadderLabelPlacer& LadderLabelCanvas::Placer(int foot)
{
    if (placer_ && placerRows_ == rows_.Revision() && placerManyLines_ == manyLines_)
        return *placer_;
    const LadderHeldRung* standing = &drawn_;
    if (!rows_.Empty()) {
        rows_.Lower(drawn_, lowered_);
        standing = &lowered_;
    }
    placerRows_ = rows_.Revision();
    placerManyLines_ = manyLines_;
    const LadderLabelPlacer::Rung rung { standing, top_, foot + rows_.Height(), manyLines_, columns_ };
    if (placer_)
        placer_->Reset(rung);
    else
        placer_.emplace(target_, rung);
    return *placer_;
}

void LadderLabelCanvas::Hand(const Placing& placing)
{
    const LadderHeldRung& rung = rows_.Empty() ? drawn_ : lowered_;
    std::size_t next = 0;
    const auto handLabelsBefore = [&](std::size_t call) {
        for (; next < placing.Places.size() && rung.Labels[next].Before <= call; ++next) {
            const LadderLabelPlace& p = placing.Places[next];
            if (p.Hidden)
                continue;
            // Each line below the one before.
            const labels::Lines lines = labels::LinesOf(p.Words, p.Split, p.Rest);
            int y = p.Y;
            for (int i = 0; i < lines.Count; ++i) {
                const std::string_view part = lines.At[static_cast<std::size_t>(i)];
                if (p.Small)
                    target_.SmallText(p.X, y, rung.Labels[next].Alignment, part);
                else
                    target_.Text(p.X, y, rung.Labels[next].Alignment, part, platform::Black);
                y += (p.Small ? target_.MeasureSmall(part) : target_.Measure(part)).Height;
            }
        }
    };
    for (std::size_t k = 0; k < rung.Calls.size(); ++k) {
        handLabelsBefore(k);
        const LadderHeldCall& c = rung.Calls[k];
        switch (c.What) {
        case Kind::Line:
            target_.Line(c.X1, c.Y1, c.X2, c.Y2);
            break;
        case Kind::Box:
            target_.Box(c.X1, c.Y1, c.X2, c.Y2);
            break;
        case Kind::Text:
            target_.Text(c.X1, c.Y1, c.Alignment, c.Words, c.Colour);
            break;
        case Kind::SmallText:
            target_.SmallText(c.X1, c.Y1, c.Alignment, c.Words);
            break;
        case Kind::Arc:
            target_.Arc(c.X1, c.Y1, c.X2, c.Y2, c.XStart, c.YStart, c.XEnd, c.YEnd);
            break;
        case Kind::Square:
            target_.PowerFlowSquare(c.X1, c.Y1, c.X2, c.Y2);
            break;
        }
    }
    handLabelsBefore(rung.Calls.size());
    placer_.reset();
    drawn_ = {};
    lowered_ = {};
}

} // namespace quarel::ladder
