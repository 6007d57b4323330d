#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include "quarel/ladder/painters/LadderLabelPlacer.h"

#include <algorithm>
#include <utility>

namespace quarel::ladder {

void LadderLabelCanvas::Line(int x1, int y1, int x2, int y2)
{
    calls_.push_back({ Kind::Line, x1, y1, x2, y2, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Box(int left, int top, int right, int bottom)
{
    calls_.push_back(
        { Kind::Box, left, top, right, bottom, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Text(
    int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour)
{
    calls_.push_back({ Kind::Text, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), colour });
}

void LadderLabelCanvas::Arc(
    int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    calls_.push_back({ Kind::Arc, left, top, right, bottom, xStart, yStart, xEnd, yEnd, TextAlignment::Left,
        {}, platform::Black });
}

void LadderLabelCanvas::PowerFlowSquare(int left, int top, int right, int bottom)
{
    calls_.push_back(
        { Kind::Square, left, top, right, bottom, 0, 0, 0, 0, TextAlignment::Left, {}, platform::Black });
}

void LadderLabelCanvas::Label(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Label, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

void LadderLabelCanvas::SmallLabel(int x, int y, TextAlignment alignment, std::string_view text)
{
    Call call { Kind::Label, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black };
    call.Small = true;
    calls_.push_back(std::move(call));
}

void LadderLabelCanvas::SmallText(int x, int y, TextAlignment alignment, std::string_view text)
{
    calls_.push_back({ Kind::Small, x, y, 0, 0, 0, 0, 0, 0, alignment, std::string(text), platform::Black });
}

namespace {

// What one rung's placing may spend, in places tried for its labels (each some tens of
// nanoseconds, the toolkit's measuring aside): a share for each label, so that it grows with the
// program as the check's budget does, up to a cap that keeps a rung's placing within some
// milliseconds. The rungs programs draw spend far less: a label that needs a text row some
// hundreds, one that finds no room anywhere a few thousand, twenty compares in parallel with long
// constants 15,000.
constexpr long long StepsBase = 1 << 14;
constexpr long long StepsPerLabel = 1 << 12;
constexpr long long StepsCap = 1 << 18;

} // namespace

int LadderLabelCanvas::Flush(int foot)
{
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < calls_.size(); ++k)
        if (calls_[k].What == Kind::Label)
            at.push_back(k);
    if (at.empty()) {
        Hand();
        return 0;
    }
    long long steps = std::min(StepsBase + StepsPerLabel * static_cast<long long>(at.size()), StepsCap);
    const bool values = std::any_of(at.begin(), at.end(),
        [&](std::size_t k) { return labels::OperandOf(calls_[k].Words) != calls_[k].Words; });
    // A placing moves the labels alone while the rung takes no rows: it starts again from the
    // labels as their painters put them, the rest of the rung as it is.
    const auto labelsNow = [&] {
        std::vector<Call> labels;
        for (const std::size_t k : at)
            labels.push_back(calls_[k]);
        return labels;
    };
    const auto restore = [&](const std::vector<Call>& labels) {
        for (std::size_t i = 0; i < at.size(); ++i)
            calls_[at[i]] = labels[i];
    };
    const std::vector<Call> asDrawn = labelsNow();
    if (known_ && (!known_->Rows.empty() || known_->ManyLines)) {
        const std::vector<Call> drawn = calls_;
        for (const LadderTextRows::Row& r : known_->Rows)
            AddTextRow(drawn, top_ + r.At, r.Height);
        manyLines_ = known_->ManyLines;
        const std::vector<std::size_t> out = PlaceAgain(drawn, foot, values, steps);
        // A live value takes what room the operands leave: where the values crowd out an operand,
        // the operands stand alone.
        if (values && !out.empty()) {
            std::vector<Call> withValues = std::move(calls_);
            if (PlaceAgain(drawn, foot, false, steps).size() >= out.size())
                calls_ = std::move(withValues);
        }
    } else if (known_) {
        const std::vector<std::size_t> out = PlaceLabels(foot, values, steps);
        if (values && !out.empty()) {
            const std::vector<Call> withValues = labelsNow();
            restore(asDrawn);
            if (PlaceLabels(foot, false, steps).size() >= out.size())
                restore(withValues);
        }
    } else {
        // The rows are found for the operands alone, so that no live value moves what follows.
        // Where every label stands where its painter put it, value and all, each operand alone
        // would too, within the same place: the rung takes no rows.
        bool home = false;
        std::size_t valuesOut = 0;
        std::vector<Call> withValues;
        if (values) {
            valuesOut = PlaceLabels(foot, true, steps, &home).size();
            if (valuesOut == 0 && home) {
                Hand();
                return 0;
            }
            withValues = labelsNow();
            restore(asDrawn);
        }
        std::vector<std::size_t> out = PlaceLabels(foot, false, steps);
        std::vector<Call> drawn;
        if (!out.empty()) {
            drawn = calls_;
            for (std::size_t i = 0; i < at.size(); ++i)
                drawn[at[i]] = asDrawn[i];
            out = TakeTextRows(drawn, foot, std::move(out), steps);
        }
        if (values && (!rows_.empty() || manyLines_)) {
            // Placed again with the values, as the rows changed the rung.
            std::vector<Call> alone = std::move(calls_);
            if (PlaceAgain(drawn, foot, true, steps).size() > out.size())
                calls_ = std::move(alone);
        } else if (values && valuesOut <= out.size()) {
            restore(withValues);
        }
    }
    Hand();
    return RowsHeight();
}

LadderTextRows LadderLabelCanvas::Rows() const
{
    LadderTextRows rows;
    for (const TextRow& r : rows_)
        rows.Rows.push_back({ r.At - top_, r.Height });
    rows.ManyLines = manyLines_;
    return rows;
}

std::vector<std::size_t> LadderLabelCanvas::PlaceLabels(int foot, bool values, long long& steps, bool* home)
{
    Placer placer(*this, foot, values, steps);
    if (!placer.HasLabels())
        return {};
    const std::vector<int> rest = placer.KeepThoseThatFit();
    if (home)
        *home = rest.empty();
    const std::vector<int> stuck = placer.MoveOrShorten(rest);
    if (!stuck.empty())
        placer.PlaceWholeOrLeaveOut(stuck);
    placer.WriteBack();
    return placer.LeftOut();
}

std::vector<std::size_t> LadderLabelCanvas::PlaceAgain(
    const std::vector<Call>& drawn, int foot, bool values, long long& steps)
{
    calls_ = drawn;
    Lower();
    return PlaceLabels(foot + RowsHeight(), values, steps);
}

void LadderLabelCanvas::Hand()
{
    for (const Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            target_.Line(c.A, c.B, c.C, c.D);
            break;
        case Kind::Box:
            target_.Box(c.A, c.B, c.C, c.D);
            break;
        case Kind::Text:
            target_.Text(c.A, c.B, c.Alignment, c.Words, c.Colour);
            break;
        case Kind::Small:
            target_.SmallText(c.A, c.B, c.Alignment, c.Words);
            break;
        case Kind::Arc:
            target_.Arc(c.A, c.B, c.C, c.D, c.E, c.F, c.G, c.H);
            break;
        case Kind::Square:
            target_.PowerFlowSquare(c.A, c.B, c.C, c.D);
            break;
        case Kind::Label: {
            if (c.Hidden)
                break;
            // Each line below the one before.
            const labels::Lines lines = labels::LinesOf(c.Words, c.Split, c.Rest);
            int y = c.B;
            for (int i = 0; i < lines.Count; ++i) {
                const std::string_view part = lines.At[static_cast<std::size_t>(i)];
                if (c.Small)
                    target_.SmallText(c.A, y, c.Alignment, part);
                else
                    target_.Text(c.A, y, c.Alignment, part, platform::Black);
                y += (c.Small ? target_.MeasureSmall(part) : target_.Measure(part)).Height;
            }
            break;
        }
        }
    }
    calls_.clear();
}

} // namespace quarel::ladder
