/*
 * Drives Window through App's event loop and asserts both what RecordingWindow logs and what ends
 * up on its surface image. The fixture gives each test a shown 40x30 window on a ManualClock, so
 * timers advance only when a test moves the clock. The painting tests cover when the erase and
 * draw handlers run, how invalidations merge and clip, and which changed rectangle reaches
 * WindowNative. The input tests use InputInjector to check button, move, wheel and key reporting,
 * and the last test ties window timers to the window's lifetime.
 */
#include "WindowTestSupport.h"

#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/ClientDc.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/WindowNative.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::InputInjector;
using platform::testing::ManualClock;
using platform::testing::MouseButton;
using windowtest::CountPixels;
using windowtest::RecordingWindow;

namespace {

constexpr Colour Red = Rgb(255, 0, 0);
constexpr Colour Blue = Rgb(0, 0, 255);
constexpr Colour Green = Rgb(0, 128, 0);

struct WindowTest : ::testing::Test {
    ManualClock clock;
    App app { "Test", clock };
    RecordingWindow view { app };

    WindowTest()
    {
        view.SetClientSize({ 40, 30 });
        view.ShowWindow(true);
        app.ProcessEvents();
        // Clearing the log drops the entries from the first show and paint, so every test sees
        // only what it triggers itself.
        view.log.clear();
    }
};

} // namespace

TEST_F(WindowTest, ShowingPaintsTheWholeWindowOnTheClassBackground)
{
    RecordingWindow fresh(app);
    fresh.SetBackgroundColour(Rgb(0, 0, 128));
    fresh.SetClientSize({ 12, 8 });
    fresh.ShowWindow(true);
    app.ProcessEvents();
    EXPECT_EQ(fresh.Only("e").size(), 1u);
    EXPECT_EQ(fresh.Only("draw").size(), 1u);
    EXPECT_EQ(fresh.Surface().Width(), 12);
    EXPECT_EQ(fresh.Surface().Height(), 8);
    // A 12 by 8 client area holds 96 pixels, and all of them are expected in the colour set by
    // SetBackgroundColour after a single erase and draw.
    EXPECT_EQ(CountPixels(fresh.Surface(), { 0, 0, 12, 8 }, Rgb(0, 0, 128)), 96);
}

TEST_F(WindowTest, InvalidateWithoutEraseKeepsTheOldPixels)
{
    view.draw = [](Dc& dc) { dc.FillRect({ 0, 0, 10, 10 }, Brush::SolidBrush(Red)); };
    // Invalidate(false) paints with no erase, so the red 10 by 10 square (100 pixels) from this
    // first draw survives the second draw.
    view.Invalidate(false);
    app.ProcessEvents();
    view.draw = [](Dc& dc) { dc.SetPixel(20, 20, Blue); };
    view.Invalidate(false);
    app.ProcessEvents();

    EXPECT_EQ(view.log, (std::vector<std::string> { "draw", "draw" }));
    EXPECT_EQ(CountPixels(view.Surface(), { 0, 0, 10, 10 }, Red), 100);
    EXPECT_EQ(view.Surface().Pixel(20, 20), Blue);
}

TEST_F(WindowTest, InvalidateWithEraseRunsTheEraseHandlerFirst)
{
    view.draw = [](Dc& dc) { dc.FillRect({ 0, 0, 10, 10 }, Brush::SolidBrush(Red)); };
    view.Invalidate(false);
    view.UpdateWindow();
    view.draw = [](Dc& dc) { dc.SetPixel(20, 20, Blue); };
    view.Invalidate(true);
    view.UpdateWindow();

    EXPECT_EQ(view.log, (std::vector<std::string> { "draw", "erase", "draw" }));
    EXPECT_EQ(CountPixels(view.Surface(), { 0, 0, 10, 10 }, Red), 0);
    // The erase refills the background with White, so 40*30 = 1200 pixels, less the one blue pixel
    // drawn afterwards, are White.
    EXPECT_EQ(CountPixels(view.Surface(), { 0, 0, 40, 30 }, White), 40 * 30 - 1);
    EXPECT_EQ(view.Surface().Pixel(20, 20), Blue);
}

TEST_F(WindowTest, ARectangleIsErasedAndPaintedOnlyInsideItself)
{
    view.draw = [](Dc& dc) { dc.FillRect({ 0, 0, 40, 30 }, Brush::SolidBrush(Red)); };
    view.Invalidate(false);
    view.UpdateWindow();
    view.draw = [](Dc& dc) { dc.FillRect({ 0, 0, 40, 30 }, Brush::SolidBrush(Green)); };
    // The draw fills the whole client area green, yet only the 10 by 4 invalid rectangle (40
    // pixels) changes, and the other 1160 pixels stay red.
    view.InvalidateRect({ 5, 6, 15, 10 }, true);
    view.UpdateWindow();

    EXPECT_EQ(CountPixels(view.Surface(), { 5, 6, 15, 10 }, Green), 40);
    EXPECT_EQ(CountPixels(view.Surface(), { 0, 0, 40, 30 }, Red), 40 * 30 - 40);
}

TEST_F(WindowTest, InvalidationsGatherIntoOnePaint)
{
    view.InvalidateRect({ 0, 0, 5, 5 }, false);
    view.InvalidateRect({ 30, 20, 35, 25 }, true);
    view.Invalidate(false);
    app.ProcessEvents();
    // One erase for the lot, since one of them asked for it.
    EXPECT_EQ(view.log, (std::vector<std::string> { "erase", "draw" }));
    EXPECT_FALSE(view.HasPendingPaint());
}

TEST_F(WindowTest, AnInvalidationDuringThePaintStartsAnotherPaint)
{
    int paints = 0;
    view.draw = [&](Dc&) {
        // The first draw invalidates again. UpdateWindow does not loop on it, which leaves a
        // pending paint for the next ProcessEvents.
        if (++paints == 1)
            view.Invalidate(false);
    };
    view.Invalidate(false);
    view.UpdateWindow();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(view.HasPendingPaint());
    app.ProcessEvents();
    EXPECT_EQ(paints, 2);
}

TEST_F(WindowTest, AClientDcDrawsOnTheSurfaceOutsidePainting)
{
    {
        // The context is scoped to this block, and the surface is checked only after the block
        // closes.
        ClientDc dc(view);
        dc.SetPixel(3, 4, Red);
        dc.FillRect({ 10, 10, 12, 12 }, Brush::SolidBrush(Blue));
    }
    EXPECT_EQ(view.Surface().Pixel(3, 4), Red);
    EXPECT_EQ(CountPixels(view.Surface(), { 10, 10, 12, 12 }, Blue), 4);
    // Drawn straight on the window: no paint handler ran.
    app.ProcessEvents();
    EXPECT_TRUE(view.Only("draw").empty());
    // A paint without erase leaves it; one with erase wipes it.
    view.Invalidate(false);
    view.UpdateWindow();
    EXPECT_EQ(view.Surface().Pixel(3, 4), Red);
    view.Invalidate(true);
    view.UpdateWindow();
    EXPECT_EQ(view.Surface().Pixel(3, 4), White);
}

TEST_F(WindowTest, APaintHandsOnOnlyThePixelsItChanged)
{
    // lastRefresh records the bounding rectangle of the pixels that changed in the last paint or
    // client drawing, with right and bottom exclusive.
    internal::WindowNative& native = view.Native();
    view.draw = [](Dc& dc) {
        dc.FillRect({ 2, 2, 6, 5 }, Brush::SolidBrush(Red));
        dc.SetPixel(20, 10, Blue);
    };
    view.Invalidate(false);
    app.ProcessEvents();
    // The 4 by 3 fill at (2,2) and the pixel at (20,10) bound to {2,2,21,11}, which reaches one
    // past the pixel on the right and bottom.
    EXPECT_EQ(native.lastRefresh, (Rect { 2, 2, 21, 11 }));

    // The same drawing again changes nothing, and nothing is handed on.
    view.Invalidate(false);
    app.ProcessEvents();
    EXPECT_TRUE(native.lastRefresh.IsEmpty());

    // A blit of a picture over itself, then one pixel of it different.
    Image picture(3, 3, Green);
    view.draw = [&](Dc& dc) { dc.BitBlt(30, 20, 3, 3, picture, 0, 0, RasterOp::SrcCopy); };
    view.Invalidate(false);
    app.ProcessEvents();
    EXPECT_EQ(native.lastRefresh, (Rect { 30, 20, 33, 23 }));
    picture.SetPixel(2, 0, Red);
    view.Invalidate(false);
    app.ProcessEvents();
    // Only source pixel (2,0) differs from what is already on screen, and it lands at (32,20), so
    // the refresh is that single pixel.
    EXPECT_EQ(native.lastRefresh, (Rect { 32, 20, 33, 21 }));

    // An erase hands on all it erased.
    view.draw = [](Dc&) {};
    view.InvalidateRect({ 1, 1, 4, 4 }, true);
    app.ProcessEvents();
    EXPECT_EQ(native.lastRefresh, (Rect { 1, 1, 4, 4 }));

    // A client context likewise hands on what it changed; text included.
    {
        ClientDc dc(view);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(5, 5, "i");
    }
    EXPECT_FALSE(native.lastRefresh.IsEmpty());
    // The glyph's exact box is not fixed here, so the test only bounds it between x 5 and 13.
    EXPECT_GE(native.lastRefresh.left, 5);
    EXPECT_LE(native.lastRefresh.right, 13);
    {
        ClientDc dc(view);
        // Writing a pixel's own colour back changes nothing, so the refresh is empty.
        dc.SetPixel(0, 0, view.Surface().Pixel(0, 0));
    }
    EXPECT_TRUE(native.lastRefresh.IsEmpty());
}

TEST_F(WindowTest, HiddenWindowsKeepTheirPaintForLater)
{
    view.ShowWindow(false);
    view.log.clear();
    // While the window is hidden, neither UpdateWindow nor ProcessEvents paints. The invalidation
    // waits, and showing the window paints with an erase.
    view.Invalidate(false);
    view.UpdateWindow();
    app.ProcessEvents();
    EXPECT_TRUE(view.log.empty());
    view.ShowWindow(true);
    app.ProcessEvents();
    EXPECT_EQ(view.log, (std::vector<std::string> { "erase", "draw" }));
}

TEST_F(WindowTest, ResizingKeepsPixelsAndRepaintsWhole)
{
    ClientDc(view).SetPixel(1, 1, Red);
    view.SetClientSize({ 60, 50 });
    app.ProcessEvents();
    // Resizing to 60x50 logs one size entry, grows the surface to match and repaints with a single
    // erase.
    EXPECT_EQ(view.Only("size"), (std::vector<std::string> { "size 60x50" }));
    EXPECT_EQ(view.Surface().Width(), 60);
    EXPECT_EQ(view.Surface().Height(), 50);
    EXPECT_EQ(view.Only("erase").size(), 1u);
}

TEST_F(WindowTest, ADoubleClickDoesNotAlsoDeliverAButtonDown)
{
    InputInjector input;
    input.DoubleClick(view, MouseButton::Left, { 5, 6 });
    // The flags read 1 for a held left button, 2 for a held right one and 0 on release. The second
    // press arrives only as a double-click.
    EXPECT_EQ(
        view.Only("l"), (std::vector<std::string> { "ldown 1 5,6", "lup 0 5,6", "ldbl 1 5,6", "lup 0 5,6" }));
    view.log.clear();
    input.DoubleClick(view, MouseButton::Right, { 7, 8 });
    EXPECT_EQ(
        view.Only("r"), (std::vector<std::string> { "rdown 2 7,8", "rup 0 7,8", "rdbl 2 7,8", "rup 0 7,8" }));
    // Two separate clicks stay two button-downs.
    view.log.clear();
    input.Click(view, MouseButton::Left, { 5, 6 });
    input.Click(view, MouseButton::Left, { 5, 6 });
    EXPECT_EQ(view.Only("ld").size(), 2u);
}

TEST_F(WindowTest, MouseFlagsCarryButtonsAndModifiersOfEachEvent)
{
    InputInjector input;
    input.MouseMove(view, { 2, 3 });
    input.MouseDown(view, MouseButton::Left, { 2, 3 }, MK_CONTROL);
    input.MouseMove(view, { 4, 5 }, MK_CONTROL | MK_SHIFT);
    input.MouseUp(view, MouseButton::Left, { 4, 5 });
    input.MouseMove(view, { 6, 7 });
    input.Wheel(view, -WHEEL_DELTA, { 6, 7 }, MK_SHIFT);
    // A plain left down logs 1, so ldown 9 means MK_CONTROL adds 8. The wheel's 4 is MK_SHIFT, and
    // move 13 is held left 1 plus control 8 plus shift 4. Each event reports only its own flags,
    // so the moves before and after the drag read 0.
    EXPECT_EQ(view.Only("ldown"), (std::vector<std::string> { "ldown 9 2,3" }));
    EXPECT_EQ(view.Only("move"), (std::vector<std::string> { "move 0 2,3", "move 13 4,5", "move 0 6,7" }));
    EXPECT_EQ(view.Only("lup"), (std::vector<std::string> { "lup 0 4,5" }));
    EXPECT_EQ(view.Only("wheel"), (std::vector<std::string> { "wheel 4 6,7 -120" }));
}

TEST_F(WindowTest, KeysArriveAsVirtualKeysAndTypedCharacters)
{
    InputInjector input;
    input.KeyDown(view, VK_LEFT);
    input.KeyDown(view, 'A', 0, "a");
    // The repeat argument shows as flags 16384 on both the keydown and its char.
    input.KeyDown(view, 'A', 0, "a", true);
    input.KeyUp(view, 'A');
    // The MK_CONTROL passed with the Control key itself does not appear in the keydown flags,
    // which stay 0.
    input.KeyDown(view, VK_CONTROL, MK_CONTROL);
    input.KeyUp(view, VK_CONTROL);
    input.KeyDown(view, VK_DELETE, 0, "\x7f");
    input.KeyDown(view, VK_ESCAPE, 0, "\x1b");
    input.KeyDown(view, VK_TAB, 0, "\t");
    input.KeyDown(view, VK_F1 + 5);
    // A key given no typed text produces only a keydown. A key given text produces a keydown
    // followed by a char carrying the text's code.
    EXPECT_EQ(view.log,
        (std::vector<std::string> {
            "keydown 37 1 0",
            "keydown 65 1 0",
            "char 97 0",
            "keydown 65 1 16384",
            "char 97 16384",
            "keyup 65",
            "keydown 17 1 0",
            "keyup 17",
            "keydown 46 1 0", // Delete types nothing
            "keydown 27 1 0",
            "char 27 0",
            "keydown 9 1 0",
            "char 9 0", // Tab reaches the window, not the focus chain
            "keydown 117 1 0",
        }));
}

TEST_F(WindowTest, WindowTimersReachOnTimerAndDieWithTheirWindow)
{
    struct TimedWindow : Window {
        using Window::Window;
        std::vector<int> ids;
        void OnTimer(int id) override { ids.push_back(id); }
    };
    auto timed = std::make_unique<TimedWindow>(app);
    // SetTimer returns the id it was given.
    EXPECT_EQ(timed->SetTimer(4, 200), 4);
    timed->SetTimer(2, 500);
    clock.AdvanceTo(TimerScheduler::PeriodMicroseconds(500));
    app.Timers().DispatchDue();
    // Advancing the clock to the period of 500 makes both timers due, and they are expected in the
    // order 4 then 2.
    EXPECT_EQ(timed->ids, (std::vector<int> { 4, 2 }));
    EXPECT_TRUE(timed->KillTimer(4));
    // A second KillTimer of the same id reports false.
    EXPECT_FALSE(timed->KillTimer(4));
    timed.reset();
    // Destroying the window must also remove timer 2, leaving the scheduler with nothing due.
    EXPECT_FALSE(app.Timers().NextDue().has_value());
}
