#include "quarel/ladder/painters/LadderTakenAreas.h"

#include <algorithm>

namespace quarel::ladder::labels {

TakenAreas::TakenAreas(int gap, const Area& bounds)
    : gap_(gap)
    , left_(SquareOf(bounds[0]))
    , top_(SquareOf(bounds[1]))
    , columns_(SquareOf(bounds[2]) - left_ + 1)
    , rows_(SquareOf(bounds[3]) - top_ + 1)
    , squares_(static_cast<std::size_t>(columns_ * rows_))
{
}

TakenAreas::Span TakenAreas::SquaresOf(const Area& area) const
{
    return { std::clamp(SquareOf(area[0] - gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[2] + gap_) - left_, 0, columns_ - 1),
        std::clamp(SquareOf(area[1]) - top_, 0, rows_ - 1),
        std::clamp(SquareOf(area[3]) - top_, 0, rows_ - 1) };
}

int TakenAreas::Add(const Area& area, int owner)
{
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

std::uint64_t Shifts(int lo, int hi, int reach)
{
    lo = std::max(lo, -reach);
    hi = std::min(hi, reach);
    if (lo > hi)
        return 0;
    const int count = hi - lo + 1;
    return (count >= 64 ? ~std::uint64_t { 0 } : (std::uint64_t { 1 } << count) - 1) << (lo + reach);
}

} // namespace quarel::ladder::labels
