// The scroll bars' steps and clamps.
#include "quarel/ladder/LadderScroll.h"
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
        { true, 300, SB_THUMBTRACK, 20000, 20000, true },
        { true, 20000, SB_LINEDOWN, 0, 10000, true }, // line and page moves stop at 10000
        { true, 20000, SB_PAGEDOWN, 0, 10000, true },
        { true, 9990, SB_PAGEDOWN, 0, 10000, true },
        { true, 20000, SB_LINEUP, 0, 19999, true },
        { true, 700, SB_BOTTOM, 0, 700, true }, // the bottom end keeps the view but repaints
        { true, 700, SB_ENDSCROLL, 0, 700, false },
    };
    for (const Case& c : cases) {
        const LadderScroll::Step step = c.vertical ? LadderScroll::Vertical(c.bar, c.code, c.thumb)
                                                   : LadderScroll::Horizontal(c.bar, c.code, c.thumb);
        EXPECT_EQ(step.Offset, c.offset) << c.vertical << " " << c.bar << " " << c.code;
        EXPECT_EQ(step.Moved, c.moved) << c.vertical << " " << c.bar << " " << c.code;
    }
}

} // namespace
