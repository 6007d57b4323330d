// Points, sizes and rectangles in pixels. A rectangle holds left..right-1 and top..bottom-1.
#pragma once

#include <algorithm>
#include <limits>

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

    // Saturated, so that rectangles read from outside never overflow.
    constexpr int Width() const { return Saturate(static_cast<long long>(right) - left); }
    constexpr int Height() const { return Saturate(static_cast<long long>(bottom) - top); }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    // The same rectangle with left <= right and top <= bottom.
    constexpr Rect Normalized() const
    {
        return { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) };
    }
    // The common part; empty rectangles give an empty result.
    constexpr Rect Intersected(const Rect& o) const
    {
        Rect r { std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom) };
        return r.IsEmpty() ? Rect {} : r;
    }
    constexpr Rect Offset(int dx, int dy) const
    {
        return { Saturate(static_cast<long long>(left) + dx), Saturate(static_cast<long long>(top) + dy),
            Saturate(static_cast<long long>(right) + dx), Saturate(static_cast<long long>(bottom) + dy) };
    }

    friend bool operator==(const Rect&, const Rect&) = default;

private:
    static constexpr int Saturate(long long v)
    {
        return static_cast<int>(
            std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

} // namespace platform
