#include "quarel/ladder/painters/LadderRungRows.h"

#include <algorithm>

namespace quarel::ladder {

void LadderRungRows::Add(const LadderHeldRung& drawn, int at, int height)
{
    Row added { at, height, {} };
    for (const LadderHeldCall& c : drawn.Calls)
        if (c.Upright() && std::min(c.Y1, c.Y2) == at)
            added.GoesOn.push_back(c.X1);
    rows_.push_back(std::move(added));
    ++revision_;
}

void LadderRungRows::Remove(std::size_t row)
{
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(row));
    ++revision_;
}

void LadderRungRows::Raise(std::size_t row, int height)
{
    if (height > rows_[row].Height) {
        rows_[row].Height = height;
        ++revision_;
    }
}

int LadderRungRows::Height() const
{
    int height = 0;
    for (const Row& r : rows_)
        height += r.Height;
    return height;
}

LadderTextRows LadderRungRows::Kept(int top, bool manyLines, bool columns) const
{
    LadderTextRows kept;
    for (const Row& r : rows_)
        kept.Rows.push_back({ r.At - top, r.Height });
    kept.ManyLines = manyLines;
    kept.Columns = columns;
    return kept;
}

namespace {

// The rows from the highest down, with how far each and those above it move what stands below.
class Offsets {
public:
    explicit Offsets(const std::vector<std::pair<int, int>>& rows)
    {
        for (const auto& [at, height] : rows) {
            at_.push_back(at);
            below_.push_back((below_.empty() ? 0 : below_.back()) + height);
        }
    }
    // How far the rows at or above y move it, or those above it alone.
    int AtOrAbove(int y) const { return Sum(std::upper_bound(at_.begin(), at_.end(), y)); }
    int Above(int y) const { return Sum(std::lower_bound(at_.begin(), at_.end(), y)); }

private:
    int Sum(std::vector<int>::const_iterator end) const
    {
        return end == at_.begin() ? 0 : below_[static_cast<std::size_t>(end - at_.begin() - 1)];
    }

    std::vector<int> at_;
    std::vector<int> below_;
};

} // namespace

void LadderRungRows::Lower(const LadderHeldRung& drawn, LadderHeldRung& lowered) const
{
    using Kind = LadderHeldCall::Kind;
    // Once a copy of the rung, only the ys are set again: its texts stay.
    if (lowered.Calls.size() != drawn.Calls.size() || lowered.Labels.size() != drawn.Labels.size())
        lowered = drawn;
    std::vector<std::pair<int, int>> sorted;
    for (const Row& r : rows_)
        sorted.emplace_back(r.At, r.Height);
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Offsets offsets(sorted);
    const auto down = [&](int y) { return y + offsets.AtOrAbove(y); };
    const auto downEdge = [&](int y) { return y + offsets.Above(y); };
    // An upright line's lower end moves with the rows above it, and with a row at its y that the
    // line goes on from.
    const auto downEnd = [&](int x, int y) {
        int moved = downEdge(y);
        for (const Row& r : rows_)
            if (r.At == y && std::find(r.GoesOn.begin(), r.GoesOn.end(), x) != r.GoesOn.end())
                moved += r.Height;
        return moved;
    };
    for (std::size_t k = 0; k < drawn.Calls.size(); ++k) {
        const LadderHeldCall& d = drawn.Calls[k];
        LadderHeldCall& c = lowered.Calls[k];
        switch (d.What) {
        case Kind::Line:
            if (d.Upright()) {
                // An upright line stretches across the rows it crosses.
                if (d.Y1 < d.Y2) {
                    c.Y1 = down(d.Y1);
                    c.Y2 = downEnd(d.X2, d.Y2);
                } else {
                    c.Y2 = down(d.Y2);
                    c.Y1 = downEnd(d.X1, d.Y1);
                }
            } else {
                c.Y1 = down(d.Y1);
                c.Y2 = down(d.Y2);
            }
            break;
        case Kind::Arc:
            c.YStart = down(d.YStart);
            c.YEnd = down(d.YEnd);
            [[fallthrough]];
        case Kind::Box:
        case Kind::Square:
            c.Y1 = down(d.Y1);
            c.Y2 = downEdge(d.Y2);
            break;
        case Kind::Text:
        case Kind::SmallText:
            c.Y1 = down(d.Y1);
            break;
        }
    }
    for (std::size_t k = 0; k < drawn.Labels.size(); ++k) {
        // A label under its element's lead stays by the element above it, the rows at its y
        // opening below it; one over its lead moves down with the element below it, and may stand
        // up into the rows right above it, within half a cell. A box's operand stands at its pin,
        // whose name and lead the rows at its y move down: it goes with them.
        const LadderHeldLabel& d = drawn.Labels[k];
        LadderHeldLabel& l = lowered.Labels[k];
        const bool atPin = d.ByElement && d.Alignment != TextAlignment::Centre;
        l.Y = d.Under && !atPin ? downEdge(d.Y) : down(d.Y);
        l.RowsAbove = l.Y - (d.Under || atPin ? downEdge(d.Y) : down(d.Y - HalfCell));
        lowered.Labels[k].Lead = down(drawn.Labels[k].Lead);
    }
}

} // namespace quarel::ladder
