// A set of device pixels inside one rectangle, so that a figure built from overlapping
// stamps (a wide pen's squares) still touches each pixel once.
#pragma once

#include "platform/drawing/Geometry.h"

#include <cstdint>
#include <vector>

namespace platform {

class PixelMask {
public:
    explicit PixelMask(const Rect& area);

    const Rect& Area() const { return area_; }
    // Points outside the area are ignored.
    void Mark(long long x, long long y);
    // Marks the intersection of [left, right) x [top, bottom) with the area.
    void MarkBlock(long long left, long long top, long long right, long long bottom);
    bool Test(long long x, long long y) const;

    // Calls visit(x, y) for every marked pixel, row by row, scanning only each row's marked extent.
    template <typename Visit> void ForEachMarked(Visit visit) const
    {
        for (int y = area_.top; y < area_.bottom; ++y) {
            const Extent& e = rows_[static_cast<std::size_t>(y - area_.top)];
            for (int x = e.first; x <= e.last; ++x)
                if (Test(x, y))
                    visit(x, y);
        }
    }

private:
    struct Extent {
        int first;
        int last; // first > last: nothing marked
    };
    void Widen(long long y, long long first, long long last);

    Rect area_;
    std::vector<std::uint8_t> bits_;
    std::vector<Extent> rows_;
};

} // namespace platform
