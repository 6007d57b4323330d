#pragma once
// The ladder window's scroll arithmetic: the bars' line is 1 pixel, their page a row; the keys move
// by ladder rows and window heights. Across, every move stays within 0..1000; down, within the
// drawing, whose height each paint finds out.

#include "quarel/ladder/layout/LadderGrid.h"

namespace quarel::ladder {

class LadderScroll {
public:
    static constexpr int HorizontalLimit = 1000;
    // The drawing ends this far below its last network, as it starts this far above its first.
    static constexpr int BottomMargin = 10;
    // A ladder row: what Up and Down move.
    static constexpr int Row = CellSize;

    struct Step {
        int Offset = 0;
        // The bar is set to the offset and the window repainted.
        bool Moved = false;
    };

    // The furthest down the drawing scrolls: its foot (where the next network would start),
    // margin included, at the foot of a client area `clientHeight` high; 0 when it fits.
    static int VerticalLimit(int drawingFoot, int clientHeight);

    // From the bar's position, the scroll code (SB_...) and the thumb position; `limit` is the
    // vertical one of the drawing shown.
    static Step Horizontal(int barPosition, unsigned code, int thumb);
    static Step Vertical(int barPosition, unsigned code, int thumb, int limit);

    // A key's vertical move (VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END) from the bar's
    // position in a client area `clientHeight` high: a row, the window's height less a row (a
    // row at least), or to the top and the foot. Other keys do not move.
    static Step VerticalKey(int barPosition, unsigned key, int clientHeight, int limit);
};

} // namespace quarel::ladder
