// The scroll bars' steps and clamps.
#include "quarel/ladder/window/LadderScroll.h"
#include "platform/windows/InputCodes.h"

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

// Keys move by what the drawing is made of: Up and Down a ladder row, Page Up and Page Down the
// window's height less a row, so that a row of the page before stays in view.
TEST(LadderScroll, KeysMoveByRowsAndWindowHeights)
{
    const int end = 13780;
    const struct {
        int bar;
        unsigned key;
        int height;
        int offset;
        bool moved;
    } cases[] = {
        { 0, VK_DOWN, 240, 50, true },
        { 120, VK_UP, 240, 70, true },
        { 30, VK_UP, 240, 0, true },
        { 0, VK_NEXT, 240, 190, true },
        { 1000, VK_PRIOR, 600, 450, true },
        { 0, VK_NEXT, 70, 50, true }, // a page is a row at least
        { end - 20, VK_DOWN, 240, end, true },
        { end - 100, VK_NEXT, 240, end, true },
        { 700, VK_HOME, 240, 0, true },
        { 700, VK_END, 240, end, true },
        { 700, VK_LEFT, 240, 700, false },
    };
    for (const auto& c : cases) {
        const LadderScroll::Step step = LadderScroll::VerticalKey(c.bar, c.key, c.height, end);
        EXPECT_EQ(step.Offset, c.offset) << c.bar << " " << c.key;
        EXPECT_EQ(step.Moved, c.moved) << c.bar << " " << c.key;
    }
}

} // namespace
