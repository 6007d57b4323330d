/*
 * Turns scroll-bar codes and keys into a new scroll offset for the ladder window. Both paths
 * compute a target from the bar's current position, clamp it to 0..limit and report it as moved.
 * Anything unrecognised keeps the position and reports no move, so the caller neither sets the bar
 * nor repaints.
 */
#include "quarel/ladder/window/LadderScroll.h"

#include "platform/windows/InputCodes.h"

#include <algorithm>

namespace quarel::ladder {

namespace {

// Shared by both bars: a line is 1 pixel, a page one Row, and the thumb track jumps to the thumb.
// For example, offset 5 with SB_PAGEUP targets 5 - Row, which the clamp raises to 0.
LadderScroll::Step Apply(int offset, unsigned code, int thumb, int limit)
{
    using namespace platform;
    int target = offset;
    switch (code) {
    case SB_LINEUP:
        target = offset - 1;
        break;
    case SB_LINEDOWN:
        target = offset + 1;
        break;
    case SB_PAGEUP:
        target = offset - LadderScroll::Row;
        break;
    case SB_PAGEDOWN:
        target = offset + LadderScroll::Row;
        break;
    case SB_THUMBTRACK:
        target = thumb;
        break;
    case SB_TOP:
        target = 0;
        break;
    case SB_BOTTOM:
        target = limit;
        break;
    default:
        // Thumb released, end of scroll: the offset is the bar's, nothing is repainted.
        return { offset, false };
    }
    return { std::clamp(target, 0, limit), true };
}

} // namespace

int LadderScroll::VerticalLimit(int drawingFoot, int clientHeight)
{
    // Example: a foot of 500 in a client 300 high gives 500 + 10 - 300 = 210; a client taller than
    // 510 gives 0.
    return std::max(0, drawingFoot + BottomMargin - clientHeight);
}

LadderScroll::Step LadderScroll::Horizontal(int barPosition, unsigned code, int thumb)
{
    return Apply(barPosition, code, thumb, HorizontalLimit);
}

LadderScroll::Step LadderScroll::Vertical(int barPosition, unsigned code, int thumb, int limit)
{
    // A negative limit is treated as 0, so the clamp's range never inverts.
    return Apply(barPosition, code, thumb, std::max(0, limit));
}

LadderScroll::Step LadderScroll::VerticalKey(int barPosition, unsigned key, int clientHeight, int limit)
{
    using namespace platform;
    // The page is the client height less one row, but never under one row, so a very short window
    // still moves.
    const int page = std::max(Row, clientHeight - Row);
    int target = barPosition;
    switch (key) {
    case VK_UP:
        target = barPosition - Row;
        break;
    case VK_DOWN:
        target = barPosition + Row;
        break;
    case VK_PRIOR:
        target = barPosition - page;
        break;
    case VK_NEXT:
        target = barPosition + page;
        break;
    case VK_HOME:
        target = 0;
        break;
    case VK_END:
        target = limit;
        break;
    default:
        return { barPosition, false };
    }
    // VK_END targets the raw limit, and the clamp then bounds it like any other target.
    return { std::clamp(target, 0, std::max(0, limit)), true };
}

} // namespace quarel::ladder
