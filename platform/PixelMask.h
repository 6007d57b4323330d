// A set of device pixels inside one rectangle, so that a figure built from overlapping
// pieces (a wide pen's squares) still touches each pixel once.
#pragma once

#include "platform/Geometry.h"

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

private:
    Rect area_;
    std::vector<std::uint8_t> bits_;
};

} // namespace platform
