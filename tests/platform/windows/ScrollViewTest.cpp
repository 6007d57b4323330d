/*
 * Tests ScrollView through Panel, which logs erase and vertical scroll calls, records each paint's
 * clip, and can be frozen so that its scroll handler leaves the position alone. The fixture sets a
 * 120 by 100 window over a 400 by 1000 area, with a vertical page of 200 and line of 20. It then
 * measures the client area left beside the bars and clears the logs, so each test sees only its
 * own effects.
 */
#include "WindowTestSupport.h"

#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/ClientDc.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ScrollView.h"
#include "platform/windows/WindowNative.h"

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::ManualClock;
using windowtest::CountPixels;

namespace {

constexpr Colour Red = Rgb(255, 0, 0);

struct Panel : ScrollView {
    using ScrollView::ScrollView;
    std::vector<std::string> log;
    std::vector<Rect> paintClips;
    std::function<void(Dc&)> draw;
    bool frozen = false; // a handler that never moves the bar
    void OnDraw(Dc& dc) override
    {
        // A paint with no clip is recorded as an empty Rect.
        paintClips.push_back(dc.GetClipRect().value_or(Rect {}));
        if (draw)
            draw(dc);
    }
    bool OnEraseBkgnd(Dc& dc) override
    {
        log.push_back("erase");
        return ScrollView::OnEraseBkgnd(dc);
    }
    void OnVScroll(unsigned code, int position, int controlId) override
    {
        log.push_back("v" + std::to_string(code));
        // When frozen, the base handler is skipped, so neither the position nor the bar moves.
        if (!frozen)
            ScrollView::OnVScroll(code, position, controlId);
    }
};

struct ScrollViewTest : ::testing::Test {
    ManualClock clock;
    App app { "Test", clock };
    Panel panel { app };
    Size client;

    ScrollViewTest()
    {
        panel.SetClientSize({ 120, 100 });
        panel.SetScrollSizes({ 400, 1000 }, { 50, 200 }, { 5, 20 });
        panel.ShowWindow(true);
        app.ProcessEvents();
        // Measured after showing, since the scroll bars take room from the 120 by 100 window.
        client = { panel.GetClientRect().Width(), panel.GetClientRect().Height() };
        panel.log.clear();
        panel.paintClips.clear();
    }
};

} // namespace

TEST_F(ScrollViewTest, BarsTakeTheirRoomFromTheClientArea)
{
    // The area is larger than the window both ways, so both bars appear and each takes room.
    EXPECT_LT(client.cx, 120);
    EXPECT_LT(client.cy, 100);
    EXPECT_EQ(panel.Surface().Width(), client.cx);
    // An area that fits needs no bars.
    panel.SetScrollSizes({ 50, 50 });
    app.ProcessEvents();
    EXPECT_EQ(panel.GetClientRect(), (Rect { 0, 0, 120, 100 }));
    EXPECT_EQ(panel.GetScrollPosition(), (Point { 0, 0 }));
}

TEST_F(ScrollViewTest, ScrollCodesMoveByLinePageAndToTheEnds)
{
    // The furthest y is the area height less the client height, so the last page ends at the
    // area's bottom.
    const int maxY = 1000 - client.cy;
    const struct {
        unsigned code;
        int position;
        int expectedY;
    } steps[] = {
        { SB_LINEDOWN, 0, 20 },
        { SB_PAGEDOWN, 0, 220 },
        { SB_LINEUP, 0, 200 },
        { SB_THUMBTRACK, 517, 517 },
        { SB_THUMBPOSITION, 3, 517 },
        { SB_ENDSCROLL, 0, 517 },
        { SB_BOTTOM, 0, maxY },
        { SB_LINEDOWN, 0, maxY },
        { SB_TOP, 0, 0 },
        { SB_PAGEUP, 0, 0 },
    };
    // Each code starts from where the last one left the position: 20, then +200 = 220, then -20 =
    // 200. THUMBTRACK jumps to 517, while THUMBPOSITION and ENDSCROLL leave it there. BOTTOM and a
    // line past it stay at maxY, and PAGEUP at the top stays at 0.
    for (const auto& s : steps) {
        panel.OnVScroll(s.code, s.position, 0);
        EXPECT_EQ(panel.GetScrollPosition().y, s.expectedY) << "code " << s.code;
    }
    // A scroll bar of a child control is not the view's own.
    panel.OnVScroll(SB_LINEDOWN, 0, 1005);
    EXPECT_EQ(panel.GetScrollPosition().y, 0);
}

TEST_F(ScrollViewTest, PaintingDrawsInAreaCoordinates)
{
    // At position (30,200), area point (35,205) lands at client point (5,5).
    panel.ScrollToPosition({ 30, 200 });
    panel.draw = [](Dc& dc) { dc.SetPixel(35, 205, Red); };
    panel.Invalidate(false);
    panel.UpdateWindow();
    EXPECT_EQ(panel.Surface().Pixel(5, 5), Red);
}

TEST_F(ScrollViewTest, ScrollingMovesThePixelsAndPaintsOnlyWhatComesIntoView)
{
    // A pixel at client y 30; scrolling one line of 20 moves it to y 10.
    ClientDc(panel).SetPixel(10, 30, Red);
    panel.OnVScroll(SB_LINEDOWN, 0, 0);
    // Moved up with the content; the strip that came into view was erased and painted.
    EXPECT_EQ(panel.Surface().Pixel(10, 10), Red);
    EXPECT_EQ(CountPixels(panel.Surface(), { 0, 0, client.cx, client.cy }, Red), 1);
    EXPECT_EQ(panel.log, (std::vector<std::string> { "v1", "erase" }));
    ASSERT_EQ(panel.paintClips.size(), 1u);
    // Only the bottom strip of 20 pixels, the line that scrolled into view, is painted.
    EXPECT_EQ(panel.paintClips[0], (Rect { 0, client.cy - 20, client.cx, client.cy }));
}

TEST_F(ScrollViewTest, TheBarMovesOnlyWhereTheHandlerPutsIt)
{
    QScrollBar* bar = panel.Native().vBar;
    ASSERT_TRUE(bar);
    // A page step reaches OnVScroll as SB_PAGEDOWN, the handler moves to 200, and the bar then
    // reports SB_ENDSCROLL as the action ends.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(panel.GetScrollPosition().y, 200);
    EXPECT_EQ(bar->value(), 200);
    EXPECT_EQ(panel.log, (std::vector<std::string> { "v3", "erase", "v8" }));

    panel.frozen = true;
    // With the handler frozen, the bar stays at 200 even though a step was asked for.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 200);
    EXPECT_EQ(panel.GetScrollPosition().y, 200);
}

TEST_F(ScrollViewTest, TheWheelScrollsThreeLinesANotch)
{
    platform::testing::InputInjector input;
    // One notch down scrolls 3 lines of 20, which is 60; two notches up would move back 120, but
    // the position stops at 0.
    input.Wheel(panel, -WHEEL_DELTA, { 5, 5 });
    EXPECT_EQ(panel.GetScrollPosition().y, 60);
    input.Wheel(panel, 2 * WHEEL_DELTA, { 5, 5 });
    EXPECT_EQ(panel.GetScrollPosition().y, 0);
}
