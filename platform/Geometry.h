// Points, sizes and rectangles in pixels. A rectangle holds left..right-1 and top..bottom-1.
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    // The same rectangle with left <= right and top <= bottom.
    constexpr Rect Normalized() const
    {
        return { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) };
    }
    // The common part; empty rectangles give an empty result.
    constexpr Rect Intersected(const Rect& o) const
    {
        Rect r { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom) };
        return r.IsEmpty() ? Rect {} : r;
    }
    constexpr Rect Offset(int dx, int dy) const { return { left + dx, top + dy, right + dx, bottom + dy }; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
