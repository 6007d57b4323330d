#include "quarel/ladder/painters/LadderTextRowSearch.h"

#include "quarel/ladder/painters/LadderLabelWords.h"

#include <algorithm>
#include <cstdlib>

namespace quarel::ladder {

LadderTextRowSearch::LadderTextRowSearch(const LadderCanvas& fonts, const LadderHeldRung& drawn, int top,
    int foot, LadderRungRows& rows, bool& manyLines)
    : fonts_(fonts)
    , drawn_(drawn)
    , top_(top)
    , foot_(foot)
    , rows_(rows)
    , manyLines_(manyLines)
{
    FindWhereRowsOpen();
}

std::vector<std::size_t> LadderTextRowSearch::Run(
    std::vector<std::size_t> out, const PlaceAgain& placeAgain, const Spent& spent)
{
    for (int placings = 0; !out.empty() && placings < MaxPlacings && !spent(); ++placings) {
        changed_ = false;
        std::vector<std::pair<std::size_t, int>> wants;
        for (const std::size_t label : out) {
            Seeker& s = SeekerOf(label);
            if (MovesOn(s))
                wants.emplace_back(label, s.Places[s.Place]);
        }
        AddRows(wants);
        if (!changed_)
            break;
        out = placeAgain();
    }
    return out;
}

LadderTextRowSearch::Seeker& LadderTextRowSearch::SeekerOf(std::size_t label)
{
    for (Seeker& s : seekers_)
        if (s.Label == label)
            return s;
    const LadderHeldLabel& l = drawn_.Labels[label];
    Seeker s;
    s.Label = label;
    s.Places = RowPlaces(l);
    s.Height = OperandHeight(l);
    s.Operand = labels::OperandOf(l.Words).size();
    seekers_.push_back(std::move(s));
    return seekers_.back();
}

bool LadderTextRowSearch::MovesOn(Seeker& s)
{
    using Search = Seeker::Search;
    const auto doneHere = [&] {
        return s.Place >= s.Places.size()
            || s.Rows > labels::MostLines(s.Operand, s.Now == Search::ManyLines);
    };
    while (s.Now != Search::Beyond && doneHere()) {
        if (s.Place < s.Places.size()) {
            DropRows(s.Label, s.Places[s.Place]);
            s.Rows = 0;
            ++s.Place;
            continue;
        }
        if (s.Now == Search::ManyLines) {
            s.Now = Search::Beyond;
            break;
        }
        // Too wide for two lines wherever it stands: on more, with rows for them where need be,
        // once the labels are placed so.
        s.Now = Search::ManyLines;
        s.Place = 0;
        if (!manyLines_) {
            manyLines_ = true;
            changed_ = true;
            return false;
        }
    }
    return s.Now != Search::Beyond;
}

void LadderTextRowSearch::DropRows(std::size_t label, int at)
{
    changed_ = true;
    for (std::size_t i = rows_.Count(); i-- > 0;) {
        auto& o = owners_[i];
        const auto owner = std::find(o.begin(), o.end(), label);
        if (rows_.At(i) != at || owner == o.end())
            continue;
        o.erase(owner);
        if (o.empty()) {
            rows_.Remove(i);
            owners_.erase(owners_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void LadderTextRowSearch::AddRows(const std::vector<std::pair<std::size_t, int>>& wants)
{
    const std::size_t firstNew = rows_.Count();
    for (const auto& want : wants) {
        // A named copy: clang 14 cannot capture a structured binding.
        const std::size_t label = want.first;
        const int at = want.second;
        if (rows_.Count() >= MaxTextRows)
            break;
        Seeker& s = SeekerOf(label);
        ++s.Rows;
        changed_ = true;
        std::size_t shared = firstNew;
        while (shared < rows_.Count() && rows_.At(shared) != at)
            ++shared;
        if (shared < rows_.Count()) {
            rows_.Raise(shared, s.Height);
            owners_[shared].push_back(label);
            continue;
        }
        rows_.Add(drawn_, at, s.Height);
        owners_.push_back({ label });
    }
}

int LadderTextRowSearch::OperandHeight(const LadderHeldLabel& label) const
{
    const std::string operand = labels::OperandOf(label.Words);
    return (label.Small ? fonts_.MeasureSmall(operand) : fonts_.Measure(operand)).Height;
}

std::vector<int> LadderTextRowSearch::RowPlaces(const LadderHeldLabel& label) const
{
    // Between the rows of the rung nearest the label, above it where it stands over its
    // element's lead and below it where it stands under the lead. Under the lead: then right
    // under the label, else within its first line as near its foot as a row opens cleanly there
    // (a box's pin level with the rows' border, its name and operand just above, goes down with
    // the row), and right above the label, as between the close pins of a CALL. Over the lead:
    // right above and right under the label, else within its first line as near its foot as a
    // row opens cleanly (a box's name beside it goes down with the element).
    const bool under = label.Under;
    const int bottom = label.Y + OperandHeight(label);
    int within = bottom;
    while (within > label.Y + 1 && !OpensCleanly(within))
        --within;
    // Over the lead, last, as near above the label as a row opens cleanly, up to half a cell: the
    // label goes down with what stands below the row, away from what stands above it (a box's pin
    // level with the label's top, its name across it, leaves no row there).
    int above = label.Y - 1;
    while (above > label.Y - HalfCell && !OpensCleanly(above))
        --above;
    std::vector<int> places;
    for (const int at : { label.Lead + (under ? HalfCell : -HalfCell), under ? bottom : label.Y,
             under ? within : bottom, under ? label.Y : within, under ? label.Y : above }) {
        const int y = std::clamp(at, top_, foot_);
        if (std::find(places.begin(), places.end(), y) == places.end() && OpensCleanly(y))
            places.push_back(y);
    }
    return places;
}

bool LadderTextRowSearch::OpensCleanly(int y) const
{
    // Nothing the rung holds stands outside the ys found.
    return y < top_ || y - top_ >= static_cast<int>(opens_.size())
        || opens_[static_cast<std::size_t>(y - top_)];
}

void LadderTextRowSearch::FindWhereRowsOpen()
{
    // Only wires and the rail stretch, and a box's frame with its pins below: a text, a coil's
    // arcs, a power-flow mark or a contact's plates (shorter than half a cell) across the row
    // would be torn apart, and a line along it would part from the upright wires that meet it
    // there.
    using Kind = LadderHeldCall::Kind;
    std::vector<std::pair<int, int>> torn;
    for (const LadderHeldCall& c : drawn_.Calls) {
        switch (c.What) {
        case Kind::Line:
            if (c.X1 == c.X2 && std::abs(c.Y1 - c.Y2) < HalfCell)
                torn.emplace_back(std::min(c.Y1, c.Y2) + 1, std::max(c.Y1, c.Y2) - 1);
            if (c.Y1 == c.Y2)
                torn.emplace_back(c.Y1, c.Y1);
            break;
        case Kind::Text:
        case Kind::SmallText:
            torn.emplace_back(c.Y1 + 1,
                c.Y1
                    + (c.What == Kind::SmallText ? fonts_.MeasureSmall(c.Words) : fonts_.Measure(c.Words))
                          .Height
                    - 1);
            break;
        case Kind::Arc:
        case Kind::Square:
            torn.emplace_back(c.Y1 + 1, c.Y2 - 1);
            break;
        case Kind::Box:
            break;
        }
    }
    int bottom = foot_;
    for (const auto& t : torn)
        bottom = std::max(bottom, t.second);
    opens_.assign(static_cast<std::size_t>(std::max(0, bottom - top_ + 1)), true);
    for (const auto& t : torn)
        for (int y = std::max(t.first, top_); y <= t.second; ++y)
            opens_[static_cast<std::size_t>(y - top_)] = false;
}

} // namespace quarel::ladder
