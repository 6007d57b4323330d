// The scroll bars' steps and clamps.
#include "quarel/ladder/window/LadderScroll.h"
#include "platform/InputCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using quarel::ladder::LadderScroll;

struct Case {
    bool vertical;
    int bar;
    unsigned code;
    int thumb;
    int offset;
    bool moved;
};

TEST(LadderScroll, StepsAndClamps)
{
    // The vertical end of a drawing 14,020 pixels high in a window 240 high.
    const int end = 13780;
    const Case cases[] = {
        { false, 980, SB_PAGERIGHT, 0, 1000, true },
        { false, 1000, SB_LINERIGHT, 0, 1000, true },
        { false, 500, SB_RIGHT, 0, 1000, true },
        { false, 0, SB_LINERIGHT, 0, 1, true },
        { false, 0, SB_LINELEFT, 0, 0, true },
        { false, 30, SB_PAGELEFT, 0, 0, true },
        { false, 300, SB_THUMBTRACK, 640, 640, true },
        { false, 640, SB_THUMBPOSITION, 640, 640, false },
        { false, 640, SB_ENDSCROLL, 0, 640, false },
        { true, 30, SB_PAGEUP, 0, 0, true },
        { true, 30, SB_TOP, 0, 0, true },
        // Line and page moves go on past 10,000 pixels to the end of the drawing, and no further.
        { true, 10000, SB_LINEDOWN, 0, 10001, true },
        { true, 9990, SB_PAGEDOWN, 0, 10040, true },
        { true, 13760, SB_PAGEDOWN, 0, end, true },
        { true, end, SB_LINEDOWN, 0, end, true },
        { true, end, SB_LINEUP, 0, end - 1, true },
        { true, 300, SB_THUMBTRACK, 12000, 12000, true },
        { true, 300, SB_THUMBTRACK, 33000, end, true },
        { true, 700, SB_BOTTOM, 0, end, true },
        { true, 700, SB_ENDSCROLL, 0, 700, false },
    };
    for (const Case& c : cases) {
        const LadderScroll::Step step = c.vertical ? LadderScroll::Vertical(c.bar, c.code, c.thumb, end)
                                                   : LadderScroll::Horizontal(c.bar, c.code, c.thumb);
        EXPECT_EQ(step.Offset, c.offset) << c.vertical << " " << c.bar << " " << c.code;
        EXPECT_EQ(step.Moved, c.moved) << c.vertical << " " << c.bar << " " << c.code;
    }
}

} // namespace
