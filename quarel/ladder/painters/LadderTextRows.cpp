#include "quarel/ladder/painters/LadderLabelCanvas.h"

#include "quarel/ladder/painters/LadderLabelPlacer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quarel::ladder {

namespace {

// The most lines a form of an operand of `size` characters takes: two, or with many lines as
// many as ManyLineForms gives it.
int MostLines(std::size_t size, bool manyLines)
{
    if (size < 4)
        return 1;
    int most = 2;
    for (std::size_t lines = 3; manyLines && lines <= labels::MaxLines; ++lines) {
        const std::size_t each = (size + lines - 1) / lines;
        if (each != 0 && (size + each - 1) / each == lines)
            most = static_cast<int>(lines);
    }
    return most;
}

} // namespace

std::vector<std::size_t> LadderLabelCanvas::TakeTextRows(
    const std::vector<Call>& drawn, int foot, std::vector<std::size_t> out, long long& steps)
{
    // Each label left out goes through the places where rows may give it room, nearest first, a
    // line at a time, as many as its forms take and one more for a move a line down; where none
    // gives it room, through them again on three lines or more; else it is beyond help, and rows
    // that gave it no room are not kept. Every label left out takes its next row at once, one row
    // serving all that want one at the same place, and then all are placed again.
    struct Seeker {
        std::size_t Label;
        std::vector<int> Places;
        int Height;
        std::size_t Operand;
        std::size_t Place = 0;
        int Lines = 0;
        bool ManyLines = false;
        bool Beyond = false;
    };
    std::vector<Seeker> seekers;
    // The labels each row went in for.
    std::vector<std::vector<std::size_t>> owners;
    const auto seekerOf = [&](std::size_t label) {
        for (std::size_t k = 0; k < seekers.size(); ++k)
            if (seekers[k].Label == label)
                return k;
        const Call& c = drawn[label];
        const std::string operand = labels::OperandOf(c.Words);
        const int height = (c.Small ? target_.MeasureSmall(operand) : target_.Measure(operand)).Height;
        seekers.push_back({ label, RowPlaces(drawn, c, foot), height, operand.size() });
        return seekers.size() - 1;
    };
    // The label no longer wants the rows it took at y.
    const auto dropRows = [&](std::size_t label, int at) {
        for (std::size_t i = rows_.size(); i-- > 0;) {
            auto& o = owners[i];
            if (rows_[i].At != at || std::find(o.begin(), o.end(), label) == o.end())
                continue;
            o.erase(std::find(o.begin(), o.end(), label));
            if (o.empty()) {
                rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
                owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    };
    for (int placings = 0; !out.empty() && placings < MaxPlacings && steps > 0; ++placings) {
        bool changed = false;
        // Each label left out moves on past the places where its rows gave it no room, those
        // rows taken out, and then wants a row where it now stands.
        std::vector<std::pair<std::size_t, int>> wants;
        for (const std::size_t label : out) {
            Seeker& s = seekers[seekerOf(label)];
            bool waits = false;
            while (!s.Beyond && (s.Place >= s.Places.size() || s.Lines > MostLines(s.Operand, s.ManyLines))) {
                if (s.Place < s.Places.size()) {
                    dropRows(label, s.Places[s.Place]);
                    changed = true;
                    s.Lines = 0;
                    if (++s.Place < s.Places.size())
                        continue;
                }
                if (s.ManyLines) {
                    s.Beyond = true;
                    break;
                }
                // Too wide for two lines where it stands: on more, with rows for them where need
                // be, once the labels are placed so.
                s.ManyLines = true;
                s.Place = 0;
                s.Lines = 0;
                if (!manyLines_) {
                    manyLines_ = true;
                    changed = true;
                    waits = true;
                    break;
                }
            }
            if (!s.Beyond && !waits && s.Place < s.Places.size())
                wants.emplace_back(label, s.Places[s.Place]);
        }
        const std::size_t firstNew = rows_.size();
        for (const auto& [label, at] : wants) {
            if (rows_.size() >= MaxTextRows)
                break;
            Seeker& s = seekers[seekerOf(label)];
            ++s.Lines;
            changed = true;
            const auto shared = std::find_if(rows_.begin() + static_cast<std::ptrdiff_t>(firstNew),
                rows_.end(), [&](const TextRow& r) { return r.At == at; });
            if (shared != rows_.end()) {
                shared->Height = std::max(shared->Height, s.Height);
                owners[static_cast<std::size_t>(shared - rows_.begin())].push_back(label);
                continue;
            }
            AddTextRow(drawn, at, s.Height);
            owners.push_back({ label });
        }
        if (!changed)
            break;
        out = PlaceAgain(drawn, foot, false, steps);
    }
    return out;
}

std::vector<int> LadderLabelCanvas::RowPlaces(
    const std::vector<Call>& drawn, const Call& label, int foot) const
{
    // Between the rows of the rung nearest the label, above it where it stands over its
    // element's lead and below it where it stands under the lead; under it, else within its first
    // line as near its foot as a row opens cleanly there (a box's pin level with the rows'
    // border, its name and operand just above, goes down with the row); then right below or
    // above the label itself, as between the close pins of a CALL.
    const int row = std::max(0, (label.B - top_) / 50);
    const bool under = label.B - top_ - 50 * row >= 25;
    const std::string operand = labels::OperandOf(label.Words);
    const int bottom
        = label.B + (label.Small ? target_.MeasureSmall(operand) : target_.Measure(operand)).Height;
    int within = bottom;
    while (under && within > label.B + 1 && !OpensCleanly(drawn, within))
        --within;
    std::vector<int> places;
    for (const int at : { top_ + 50 * (under ? row + 1 : row), under ? bottom : label.B,
             under ? within : bottom, under ? label.B : bottom }) {
        const int y = std::clamp(at, top_, foot);
        if (std::find(places.begin(), places.end(), y) == places.end() && OpensCleanly(drawn, y))
            places.push_back(y);
    }
    return places;
}

bool LadderLabelCanvas::OpensCleanly(const std::vector<Call>& drawn, int y) const
{
    // Only wires and the rail stretch, and a box's frame with its pins below: a text, a coil's
    // arcs, a power-flow mark or a contact's plates across the row would be torn apart, and a
    // line along it would part from the upright wires that meet it there.
    for (const Call& c : drawn) {
        switch (c.What) {
        case Kind::Line:
            if (c.A == c.C && std::min(c.B, c.D) < y && y < std::max(c.B, c.D) && std::abs(c.B - c.D) < 25)
                return false;
            if (c.B == c.D && c.B == y)
                return false;
            break;
        case Kind::Text:
        case Kind::Small:
            if (c.B < y
                && y < c.B
                        + (c.What == Kind::Small ? target_.MeasureSmall(c.Words) : target_.Measure(c.Words))
                              .Height)
                return false;
            break;
        case Kind::Arc:
        case Kind::Square:
            if (c.B < y && y < c.D)
                return false;
            break;
        case Kind::Box:
        case Kind::Label:
            break;
        }
    }
    return true;
}

void LadderLabelCanvas::AddTextRow(const std::vector<Call>& drawn, int at, int height)
{
    TextRow added { at, height, {} };
    for (const Call& c : drawn)
        if (c.What == Kind::Line && c.A == c.C && std::min(c.B, c.D) == at && c.B != c.D)
            added.GoesOn.push_back(c.A);
    rows_.push_back(std::move(added));
}

int LadderLabelCanvas::RowsHeight() const
{
    int height = 0;
    for (const TextRow& r : rows_)
        height += r.Height;
    return height;
}

int LadderLabelCanvas::Lowered(int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At <= y)
            moved += r.Height;
    return moved;
}

int LadderLabelCanvas::LoweredEdge(int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At < y)
            moved += r.Height;
    return moved;
}

int LadderLabelCanvas::LoweredEnd(int x, int y) const
{
    int moved = y;
    for (const TextRow& r : rows_)
        if (r.At < y || (r.At == y && std::find(r.GoesOn.begin(), r.GoesOn.end(), x) != r.GoesOn.end()))
            moved += r.Height;
    return moved;
}

void LadderLabelCanvas::Lower()
{
    for (Call& c : calls_) {
        switch (c.What) {
        case Kind::Line:
            if (c.A == c.C && c.B != c.D) {
                // An upright line stretches across the rows it crosses.
                if (c.B < c.D) {
                    c.B = Lowered(c.B);
                    c.D = LoweredEnd(c.C, c.D);
                } else {
                    c.D = Lowered(c.D);
                    c.B = LoweredEnd(c.A, c.B);
                }
            } else {
                c.B = Lowered(c.B);
                c.D = Lowered(c.D);
            }
            break;
        case Kind::Box:
        case Kind::Square:
            c.B = Lowered(c.B);
            c.D = LoweredEdge(c.D);
            break;
        case Kind::Arc:
            c.B = Lowered(c.B);
            c.D = LoweredEdge(c.D);
            c.F = Lowered(c.F);
            c.H = Lowered(c.H);
            break;
        case Kind::Text:
        case Kind::Small:
        case Kind::Label:
            c.B = Lowered(c.B);
            break;
        }
    }
}

} // namespace quarel::ladder
