/*
 * Both axes go through Apply and differ only in their limit and in how SB_BOTTOM is treated.
 */
#include "quarel/ladder/LadderScroll.h"

#include "platform/InputCodes.h"

#include <algorithm>

namespace quarel::ladder {

namespace {

// Line and page moves clamp to 0..limit; for example, an offset of 980 paged down horizontally
// gives min(1000, 1030) = 1000.
LadderScroll::Step Apply(int offset, unsigned code, int thumb, int limit, bool vertical)
{
    using namespace platform;
    switch (code) {
    case SB_LINEUP:
        return { std::max(0, offset - 1), true };
    case SB_LINEDOWN:
        return { std::min(limit, offset + 1), true };
    case SB_PAGEUP:
        return { std::max(0, offset - 50), true };
    case SB_PAGEDOWN:
        return { std::min(limit, offset + 50), true };
    // The thumb position is taken as given and is not clamped to the limit.
    case SB_THUMBTRACK:
        return { thumb, true };
    case SB_TOP:
        return { 0, true };
    case SB_BOTTOM:
        // The bottom end keeps the view where it is, but the bar is still set and repainted.
        return { vertical ? offset : limit, true };
    // Any other code keeps the offset with Moved false, so the bar is left unset and nothing is
    // repainted.
    default:
        return { offset, false };
    }
}

} // namespace

LadderScroll::Step LadderScroll::Horizontal(int barPosition, unsigned code, int thumb)
{
    return Apply(barPosition, code, thumb, HorizontalLimit, false);
}

LadderScroll::Step LadderScroll::Vertical(int barPosition, unsigned code, int thumb)
{
    return Apply(barPosition, code, thumb, VerticalLimit, true);
}

} // namespace quarel::ladder
