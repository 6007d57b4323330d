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

} // namespace quarel::ladder::labels
