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

LadderTextRows LadderRungRows::Kept(int top, bool manyLines) const
{
    LadderTextRows kept;
    for (const Row& r : rows_)
        kept.Rows.push_back({ r.At - top, r.Height });
    kept.ManyLines = manyLines;
    return kept;
}

int LadderRungRows::Lowered(int y) const
{
    int moved = y;
    for (const Row& r : rows_)
        if (r.At <= y)
            moved += r.Height;
    return moved;
}

int LadderRungRows::LoweredEdge(int y) const
{
    int moved = y;
    for (const Row& r : rows_)
        if (r.At < y)
            moved += r.Height;
    return moved;
}

int LadderRungRows::LoweredEnd(int x, int y) const
{
    int moved = y;
    for (const Row& r : rows_)
        if (r.At < y || (r.At == y && std::find(r.GoesOn.begin(), r.GoesOn.end(), x) != r.GoesOn.end()))
            moved += r.Height;
    return moved;
}

void LadderRungRows::Lower(const LadderHeldRung& drawn, LadderHeldRung& lowered) const
{
    using Kind = LadderHeldCall::Kind;
    lowered = drawn;
    for (LadderHeldCall& c : lowered.Calls) {
        switch (c.What) {
        case Kind::Line:
            if (c.Upright()) {
                // An upright line stretches across the rows it crosses.
                if (c.Y1 < c.Y2) {
                    c.Y1 = Lowered(c.Y1);
                    c.Y2 = LoweredEnd(c.X2, c.Y2);
                } else {
                    c.Y2 = Lowered(c.Y2);
                    c.Y1 = LoweredEnd(c.X1, c.Y1);
                }
            } else {
                c.Y1 = Lowered(c.Y1);
                c.Y2 = Lowered(c.Y2);
            }
            break;
        case Kind::Arc:
            c.YStart = Lowered(c.YStart);
            c.YEnd = Lowered(c.YEnd);
            [[fallthrough]];
        case Kind::Box:
        case Kind::Square:
            c.Y1 = Lowered(c.Y1);
            c.Y2 = LoweredEdge(c.Y2);
            break;
        case Kind::Text:
        case Kind::SmallText:
            c.Y1 = Lowered(c.Y1);
            break;
        }
    }
    for (LadderHeldLabel& l : lowered.Labels) {
        l.Y = Lowered(l.Y);
        l.Lead = Lowered(l.Lead);
    }
}

} // namespace quarel::ladder
