/*
 * Records which device pixels inside one rectangle are marked. It keeps a byte per pixel and, for
 * each row, the span from the leftmost to the rightmost mark, so ForEachMarked can skip the
 * unmarked ends of a row. Mark and MarkBlock clip to the area and keep the bytes and the spans in
 * step through Widen.
 */
#include "platform/drawing/PixelMask.h"

#include <algorithm>

namespace platform {

PixelMask::PixelMask(const Rect& area)
    : area_(area.IsEmpty() ? Rect {} : area)
{
    bits_.assign(static_cast<std::size_t>(area_.Width()) * static_cast<std::size_t>(area_.Height()), 0);
    // Each row starts with first beyond last, meaning nothing is marked: for left 10 and right 20,
    // first is 20 and last is 9, so the first Widen sets both ends.
    rows_.assign(static_cast<std::size_t>(area_.Height()), Extent { area_.right, area_.left - 1 });
}

void PixelMask::Widen(long long y, long long first, long long last)
{
    // y is absolute and is made relative to the area's top; callers have already clipped it into
    // the area.
    Extent& e = rows_.at(static_cast<std::size_t>(y - area_.top));
    e.first = std::min(e.first, static_cast<int>(first));
    e.last = std::max(e.last, static_cast<int>(last));
}

void PixelMask::Mark(long long x, long long y)
{
    if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
        return;
    bits_.at(static_cast<std::size_t>((y - area_.top) * area_.Width() + (x - area_.left))) = 1;
    Widen(y, x, x);
}

void PixelMask::MarkBlock(long long left, long long top, long long right, long long bottom)
{
    // Clipping to the area: a block from x -5 to 3 over an area starting at 0 marks columns 0 to
    // 2.
    const long long l = std::max<long long>(left, area_.left);
    const long long r = std::min<long long>(right, area_.right);
    const long long t = std::max<long long>(top, area_.top);
    const long long b = std::min<long long>(bottom, area_.bottom);
    for (long long y = t; y < b; ++y) {
        for (long long x = l; x < r; ++x)
            bits_.at(static_cast<std::size_t>((y - area_.top) * area_.Width() + (x - area_.left))) = 1;
        // An empty horizontal overlap marks nothing and must not widen the row's span.
        if (l < r)
            Widen(y, l, r - 1);
    }
}

bool PixelMask::Test(long long x, long long y) const
{
    if (x < area_.left || x >= area_.right || y < area_.top || y >= area_.bottom)
        return false;
    return bits_.at(static_cast<std::size_t>((y - area_.top) * area_.Width() + (x - area_.left))) != 0;
}

} // namespace platform
