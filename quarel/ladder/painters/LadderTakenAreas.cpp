/*
 * Keeps track of the areas that labels must keep clear of and answers where a label's area is
 * free. TakenAreas files each area with an owner in a grid of squares over the bounds given to
 * Reset. A negative owner marks a fixed area and any other owner a label. Free, FreeOfFixed,
 * Meeting and LabelsNear look only at the squares an area reaches, and Take switches an area off
 * or on without forgetting it. FixedAreas holds fixed areas alone, in bands of rows, and answers
 * Free and Meeting for them.
 */
#include "quarel/ladder/painters/LadderTakenAreas.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quarel::ladder::labels {

// Every square is emptied before the resize because resize keeps the squares that already exist,
// and their old indexes would point into the cleared areas.
void TakenAreas::Reset(int gap, const Area& bounds)
{
    gap_ = gap;
    left_ = SquareOf(bounds[0]);
    top_ = SquareOf(bounds[1]);
    columns_ = SquareOf(bounds[2]) - left_ + 1;
    rows_ = SquareOf(bounds[3]) - top_ + 1;
    areas_.clear();
    for (std::vector<int>& square : squares_)
        square.clear();
    squares_.resize(static_cast<std::size_t>(columns_ * rows_));
}

// The squares an area touches are widened left and right by the gap but not up or down. They are
// clamped to the grid, so an area beyond the bounds falls into the edge squares.
TakenAreas::Span TakenAreas::SquaresOf(const Area& area) const
{
    return { std::clamp(SquareOf(area[0] - gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[2] + gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[1]) - top_, 0, rows_ - 1),
        std::clamp(SquareOf(area[3]) - top_, 0, rows_ - 1) };
}

int TakenAreas::Add(const Area& area, int owner)
{
    // Indexes grow with each area, so each square's list stays in ascending order, which Take and
    // LabelsMet rely on.
    const int index = static_cast<int>(areas_.size());
    areas_.push_back({ area, owner, true });
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            squares_[static_cast<std::size_t>(y * columns_ + x)].push_back(index);
    return index;
}

void TakenAreas::Take(int index, bool taken)
{
    Taken& t = areas_[static_cast<std::size_t>(index)];
    // Nothing changes if the area is already so; otherwise it is put back into, or taken out of,
    // each square at its sorted place.
    if (t.Live == taken)
        return;
    t.Live = taken;
    const Span s = SquaresOf(t.Where);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x) {
            std::vector<int>& square = squares_[static_cast<std::size_t>(y * columns_ + x)];
            const auto at = std::lower_bound(square.begin(), square.end(), index);
            if (taken)
                square.insert(at, index);
            else if (at != square.end() && *at == index)
                square.erase(at);
        }
}

// An owner of 0 or more lets that owner's own areas through, while a negative owner checks every
// live area.
bool TakenAreas::Free(const Area& area, int owner) const
{
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (t.Live && !(owner >= 0 && t.Owner == owner) && Meets(area, t.Where))
                    return false;
            }
    return true;
}

// Fails at the first fixed area met. Each other owner met is added to `met` once, in the order
// found, and `met` is not cleared first.
bool TakenAreas::FreeOfFixed(const Area& area, int owner, std::vector<int>& met) const
{
    const Span s = SquaresOf(area);
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (!t.Live || t.Owner == owner || !Meets(area, t.Where))
                    continue;
                if (t.Owner < 0)
                    return false;
                if (std::find(met.begin(), met.end(), t.Owner) == met.end())
                    met.push_back(t.Owner);
            }
    return true;
}

// Bits come from Shifts for each shift within reach at which the area, moved sideways, would meet
// a live area; only areas that overlap it top to bottom are counted. `whose` narrows these to
// fixed areas or to labels.
std::uint64_t TakenAreas::Meeting(const Area& area, int reach, int owner, Whose whose) const
{
    std::uint64_t meeting = 0;
    const Span s = SquaresOf({ area[0] - reach, area[1], area[2] + reach, area[3] });
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (!t.Live || (owner >= 0 && t.Owner == owner) || (whose == Whose::Fixed && t.Owner >= 0)
                    || (whose == Whose::Labels && t.Owner < 0)
                    || !(area[1] < t.Where[3] && t.Where[1] < area[3]))
                    continue;
                // As Meets has it, moved by dx.
                meeting |= Shifts(t.Where[0] - area[2] - gap_ + 1, t.Where[2] - area[0] + gap_ - 1, reach);
            }
    return meeting;
}

void TakenAreas::LabelsNear(const Area& area, int reach, int owner, std::vector<Near>& near) const
{
    near.clear();
    const Span s = SquaresOf({ area[0] - reach, area[1], area[2] + reach, area[3] });
    for (int y = s.Y1; y <= s.Y2; ++y)
        for (int x = s.X1; x <= s.X2; ++x)
            for (const int k : squares_[static_cast<std::size_t>(y * columns_ + x)]) {
                const Taken& t = areas_[static_cast<std::size_t>(k)];
                if (!t.Live || t.Owner < 0 || t.Owner == owner
                    || !(area[1] < t.Where[3] && t.Where[1] < area[3]))
                    continue;
                // As Meets has it, moved by a shift.
                const int lo = std::max(t.Where[0] - area[2] - gap_ + 1, -reach);
                const int hi = std::min(t.Where[2] - area[0] + gap_ - 1, reach);
                if (lo > hi)
                    continue;
                const Span kept = SquaresOf(t.Where);
                near.push_back({ k, t.Owner, lo, hi, kept.X1, kept.Y1 });
            }
    // Each once, though kept in many squares.
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.Index < b.Index; });
    near.erase(std::unique(
                   near.begin(), near.end(), [](const Near& a, const Near& b) { return a.Index == b.Index; }),
        near.end());
}

void TakenAreas::LabelsMet(
    const std::vector<Near>& near, const Area& moved, int shift, std::vector<int>& met) const
{
    // FreeOfFixed goes through the squares of the moved area row by row, each square's areas in
    // the order they were taken: each area it meets comes first in the first square they share.
    const Span s = SquaresOf(moved);
    // For each label met at this shift, its first shared square is the later of the two top rows
    // and of the two left columns. Sorting by row, column and index gives the order in which
    // FreeOfFixed would meet them.
    found_.clear();
    for (const Near& n : near)
        if (shift >= n.Lo && shift <= n.Hi)
            found_.push_back({ std::max(s.Y1, n.Y), std::max(s.X1, n.X), n.Index, n.Owner });
    std::sort(found_.begin(), found_.end());
    for (const auto& f : found_)
        if (std::find(met.begin(), met.end(), f[3]) == met.end())
            met.push_back(f[3]);
}

namespace {

// The rows an area reaches, whichever way round its edges are given.
std::pair<int, int> RowsOf(const Area& area)
{
    return { std::min(area[1], area[3]), std::max(area[1], area[3]) };
}

bool IsNarrow(const Area& area, int narrow)
{
    // An area whose right edge lies left of its left edge counts as wide.
    return area[2] >= area[0] && area[2] - area[0] <= narrow;
}

} // namespace

void FixedAreas::Reset(const std::vector<Area>& areas)
{
    areas_.clear();
    starts_.clear();
    wide_.clear();
    // Up to Few areas are kept as they are and scanned in full.
    few_ = areas.size() <= Few;
    if (few_) {
        areas_ = areas;
        return;
    }
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const Area& a : areas) {
        const auto [top, bottom] = RowsOf(a);
        first = std::min(first, top >> BandShift);
        last = std::max(last, bottom >> BandShift);
    }
    firstBand_ = first;
    const std::size_t bands = static_cast<std::size_t>(last - first + 1);
    // Counted, then put in place: each band's narrow areas, then its wide ones.
    std::vector<std::size_t> narrow(bands, 0);
    std::vector<std::size_t> wide(bands, 0);
    for (const Area& a : areas) {
        const auto [top, bottom] = RowsOf(a);
        for (int b = (top >> BandShift) - first; b <= (bottom >> BandShift) - first; ++b)
            ++(IsNarrow(a, Narrow) ? narrow : wide)[static_cast<std::size_t>(b)];
    }
    // Each area is copied into every band of rows it reaches. In band b the narrow areas run from
    // starts_[b] to wide_[b], and the wide ones from there to starts_[b + 1]. With 2 narrow and 1
    // wide in band 0 and 1 narrow in band 1, starts_ is {0, 3, 4} and wide_ is {2, 4}.
    starts_.assign(bands + 1, 0);
    wide_.assign(bands, 0);
    for (std::size_t b = 0; b < bands; ++b) {
        wide_[b] = starts_[b] + narrow[b];
        starts_[b + 1] = wide_[b] + wide[b];
    }
    areas_.resize(starts_[bands]);
    std::vector<std::size_t> nextNarrow(starts_.begin(), starts_.end() - 1);
    std::vector<std::size_t> nextWide(wide_);
    for (const Area& a : areas) {
        const auto [top, bottom] = RowsOf(a);
        for (int b = (top >> BandShift) - first; b <= (bottom >> BandShift) - first; ++b) {
            const std::size_t band = static_cast<std::size_t>(b);
            areas_[IsNarrow(a, Narrow) ? nextNarrow[band]++ : nextWide[band]++] = a;
        }
    }
    // Sorting narrow areas by left edge lets Visit skip, by binary search, the ones too far left.
    for (std::size_t b = 0; b < bands; ++b)
        std::sort(areas_.begin() + static_cast<std::ptrdiff_t>(starts_[b]),
            areas_.begin() + static_cast<std::ptrdiff_t>(wide_[b]),
            [](const Area& x, const Area& y) { return x[0] < y[0]; });
}

template <typename Met> void FixedAreas::Visit(const Area& area, int reach, Met met) const
{
    // Moved by -reach .. reach: an area from left to right meets the area moved by the shifts
    // from left - area[2] + 1 to right - area[0] - 1.
    const int leftMost = area[0] - reach + 1;
    // An area can meet the moved one only if it reaches leftMost and starts by rightMost. `met`
    // gets the range of shifts at which they meet, and returning true ends the visit.
    const int rightMost = area[2] + reach - 1;
    const auto visit = [&](const Area& t) {
        if (t[2] < leftMost || t[0] > rightMost || !(area[1] < t[3] && t[1] < area[3]))
            return false;
        return met(t[0] - area[2] + 1, t[2] - area[0] - 1);
    };
    if (few_) {
        for (const Area& t : areas_)
            if (visit(t))
                return;
        return;
    }
    if (areas_.empty())
        return;
    const auto [top, bottom] = RowsOf(area);
    const int bands = static_cast<int>(wide_.size());
    const int firstBand = std::max(0, (top >> BandShift) - firstBand_);
    const int lastBand = std::min(bands - 1, (bottom >> BandShift) - firstBand_);
    // An area kept in several bands may be visited more than once; Free stops at the first, and
    // Meeting only sets the same bits again.
    for (int b = firstBand; b <= lastBand; ++b) {
        const std::size_t band = static_cast<std::size_t>(b);
        const auto begin = areas_.begin() + static_cast<std::ptrdiff_t>(starts_[band]);
        const auto narrowEnd = areas_.begin() + static_cast<std::ptrdiff_t>(wide_[band]);
        const auto end = areas_.begin() + static_cast<std::ptrdiff_t>(starts_[band + 1]);
        // A narrow area that starts further left than this ends before leftMost.
        auto t = std::lower_bound(
            begin, narrowEnd, leftMost - Narrow, [](const Area& x, int left) { return x[0] < left; });
        // Narrow areas are in left-edge order, so the first one that starts past rightMost ends
        // the search; every wide area is tried.
        for (; t != narrowEnd && (*t)[0] <= rightMost; ++t)
            if (visit(*t))
                return;
        for (t = narrowEnd; t != end; ++t)
            if (visit(*t))
                return;
    }
}

bool FixedAreas::Free(const Area& area) const
{
    bool free = true;
    // With reach 0 an area must overlap this one outright, and the first such area ends the visit.
    Visit(area, 0, [&](int, int) {
        free = false;
        return true;
    });
    return free;
}

std::uint64_t FixedAreas::Meeting(const Area& area, int reach) const
{
    std::uint64_t meeting = 0;
    // Every area in reach adds its shifts, and returning false lets the visit go on.
    Visit(area, reach, [&](int lo, int hi) {
        meeting |= Shifts(lo, hi, reach);
        return false;
    });
    return meeting;
}

} // namespace quarel::ladder::labels
