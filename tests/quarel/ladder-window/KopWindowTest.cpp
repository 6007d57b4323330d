// The ladder window on the platform: hidden at first, scrolled by its own bars and the wheel,
// refreshed by timer 4 while program status is on, hidden on close, and its drawing on the
// surface.
#include "platform/drawing/Dc.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "quarel/ladder/window/CKopDlg.h"
#include "quarel/ladder/window/DcLadderCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using platform::testing::InputInjector;
using platform::testing::ManualClock;
using quarel::engine::PlcState;
using quarel::ladder::CKopDlg;
using quarel::ladder::DcLadderCanvas;

int Count(const Image& image, Rect r, Colour c)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += image.Pixel(x, y) == c;
    return n;
}

struct KopWindowTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    std::unique_ptr<PlcState> state = std::make_unique<PlcState>();
    int status = 0;
    CKopDlg kop { app, *state, [this] { return status; } };

    void Show()
    {
        kop.ShowWindow(true);
        kop.SetClientSize({ 320, 240 });
        app.ProcessEvents();
    }

    // n networks of one contact and one coil: each a 20-pixel heading and one 50-pixel row
    // below the drawing's 10-pixel top margin.
    void Networks(int n)
    {
        state->Program.Clear();
        for (int k = 0; k < n; ++k) {
            state->Program.SetLine(3 * k, "NETWORK " + std::to_string(k + 1));
            state->Program.SetLine(3 * k + 1, "LD     I0.0");
            state->Program.SetLine(3 * k + 2, "=      Q0.0");
        }
        state->Program.SetLine(3 * n, "***");
    }

    void Tick(int milliseconds)
    {
        clock.Advance(static_cast<std::int64_t>(milliseconds) * 1000);
        app.Timers().DispatchDue();
    }
};

TEST_F(KopWindowTest, StartsHiddenWithItsOffsetsAndItsTimer)
{
    EXPECT_FALSE(kop.IsWindowVisible());
    EXPECT_EQ(kop.GetWindowText(), "KOP");
    EXPECT_EQ(kop.HScrollOffset, -10);
    EXPECT_EQ(kop.VScrollOffset, 0);
    EXPECT_TRUE(app.Timers().IsRunning(kop, CKopDlg::RefreshTimer));
}

TEST_F(KopWindowTest, TimerRepaintsOnlyWhileProgramStatusIsOn)
{
    Show();
    ASSERT_FALSE(kop.HasPendingPaint());
    Tick(250);
    EXPECT_FALSE(kop.HasPendingPaint());
    status = 1;
    Tick(250);
    EXPECT_TRUE(kop.HasPendingPaint());
}

TEST_F(KopWindowTest, ScrollBarsMoveTheDrawing)
{
    Networks(20);
    Show();
    // The first horizontal message replaces the start offset with the bar's position.
    kop.OnHScroll(SB_LINERIGHT, 0, 0);
    EXPECT_EQ(kop.HScrollOffset, 1);
    EXPECT_EQ(kop.GetScrollPos(SB_HORZ), 1);
    EXPECT_TRUE(kop.HasPendingPaint());
    kop.OnVScroll(SB_THUMBTRACK, 600, 0);
    EXPECT_EQ(kop.VScrollOffset, 600);
    kop.OnVScroll(SB_LINEDOWN, 0, 0);
    EXPECT_EQ(kop.VScrollOffset, 601);
    EXPECT_EQ(kop.GetScrollPos(SB_VERT), 601);
    kop.OnVScroll(SB_THUMBPOSITION, 400, 0);
    EXPECT_EQ(kop.VScrollOffset, 601);
}

TEST_F(KopWindowTest, TheWheelScrollsAPagePerNotchThroughTheBarsHandlers)
{
    Networks(20);
    Show();
    InputInjector input;
    const Point over { 100, 100 };
    // Towards the user: down; the bar follows and the drawing is repainted.
    input.Wheel(kop, -WHEEL_DELTA, over);
    EXPECT_EQ(kop.VScrollOffset, 50);
    EXPECT_EQ(kop.GetScrollPos(SB_VERT), 50);
    EXPECT_TRUE(kop.HasPendingPaint());
    input.Wheel(kop, -3 * WHEEL_DELTA, over);
    EXPECT_EQ(kop.VScrollOffset, 200);
    input.Wheel(kop, WHEEL_DELTA, over);
    EXPECT_EQ(kop.VScrollOffset, 150);
    // A wheel that turns in smaller steps moves once they make a notch.
    input.Wheel(kop, -60, over);
    EXPECT_EQ(kop.VScrollOffset, 150);
    input.Wheel(kop, -60, over);
    EXPECT_EQ(kop.VScrollOffset, 200);
    input.Wheel(kop, 10 * WHEEL_DELTA, over);
    EXPECT_EQ(kop.VScrollOffset, 0);

    // With Shift it scrolls across; the first step replaces the start offset, as the bar's do.
    EXPECT_EQ(kop.HScrollOffset, -10);
    input.Wheel(kop, -WHEEL_DELTA, over, MK_SHIFT);
    EXPECT_EQ(kop.HScrollOffset, 50);
    EXPECT_EQ(kop.GetScrollPos(SB_HORZ), 50);
    EXPECT_EQ(kop.VScrollOffset, 0);
    input.Wheel(kop, -30 * WHEEL_DELTA, over, MK_SHIFT);
    EXPECT_EQ(kop.HScrollOffset, 1000);
    input.Wheel(kop, WHEEL_DELTA, over, MK_SHIFT);
    EXPECT_EQ(kop.HScrollOffset, 950);
}

// The vertical bar spans the drawing: wheel, keys and thumb reach the last network of a long
// program, past 10,000 pixels, and stop where it stands at the window's foot; a program that
// fits does not scroll.
TEST_F(KopWindowTest, EveryVerticalMoveReachesTheFootOfTheDrawing)
{
    Networks(200);
    Show();
    // The last network ends at 10 + 200 * 70; below it the 10-pixel margin.
    const int high = kop.GetClientRect().Height();
    const int end = 10 + 200 * 70 + 10 - high;
    InputInjector input;
    input.Wheel(kop, -400 * WHEEL_DELTA, { 100, 100 });
    EXPECT_EQ(kop.VScrollOffset, end);
    EXPECT_EQ(kop.GetScrollPos(SB_VERT), end);
    app.ProcessEvents();
    // NETWORK 200's heading and its row stand above the margin at the window's foot.
    const Colour green = Rgb(0, 128, 0);
    EXPECT_GT(Count(kop.Surface(), { 20, high - 80, 120, high - 64 }, green), 0);
    EXPECT_GT(Count(kop.Surface(), { 0, high - 60, 300, high - 10 }, Black), 0);
    EXPECT_EQ(Count(kop.Surface(), { 0, high - 10, 300, high }, Black), 0);

    // Keys move a row, or the window's height less a row; the bar follows.
    const int page = high - 50;
    const struct {
        unsigned key;
        int offset;
    } keys[] = { { VK_HOME, 0 }, { VK_NEXT, page }, { VK_DOWN, page + 50 }, { VK_END, end }, { VK_NEXT, end },
        { VK_PRIOR, end - page }, { VK_UP, end - page - 50 } };
    for (const auto& k : keys) {
        input.KeyDown(kop, k.key);
        EXPECT_EQ(kop.VScrollOffset, k.offset) << k.key;
        EXPECT_EQ(kop.GetScrollPos(SB_VERT), k.offset) << k.key;
    }
    // The bar's own arrow and trough keep their pixel and their 50 pixels.
    kop.OnVScroll(SB_LINEUP, 0, 0);
    EXPECT_EQ(kop.VScrollOffset, end - page - 51);
    kop.OnVScroll(SB_PAGEUP, 0, 0);
    EXPECT_EQ(kop.VScrollOffset, end - page - 101);
    for (int n = 0; n < 300; ++n)
        kop.OnVScroll(SB_PAGEDOWN, 0, 0);
    EXPECT_EQ(kop.VScrollOffset, end);
    kop.OnVScroll(SB_THUMBTRACK, 33000, 0);
    EXPECT_EQ(kop.VScrollOffset, end);

    // A taller window ends higher up: the drawing's foot stays at the window's foot.
    kop.SetClientSize({ 320, 480 });
    app.ProcessEvents();
    app.ProcessEvents();
    EXPECT_EQ(kop.VScrollOffset, end - 240);
    EXPECT_EQ(kop.GetScrollPos(SB_VERT), end - 240);

    // A program that fits, shown from its top as after a paste, does not scroll.
    Networks(2);
    kop.ScrollHome();
    app.ProcessEvents();
    input.Wheel(kop, -WHEEL_DELTA, { 100, 100 });
    input.KeyDown(kop, VK_END);
    kop.OnVScroll(SB_THUMBTRACK, 500, 0);
    EXPECT_EQ(kop.VScrollOffset, 0);
}

// A program that ends on a CALL: its parameters stand below the box's row, and the drawing's
// foot lies below them, so End shows the box's lower edge above the window's foot.
TEST_F(KopWindowTest, TheScrollReachesALastCallsLowerPins)
{
    std::vector<std::string> lines { "SUBROUTINE_BLOCK SBR_0:SBR0", "VAR_INPUT" };
    for (const char* pin : { "a", "b", "c", "d", "e", "f", "g", "h" })
        lines.push_back(std::string(pin) + ":INT;");
    lines.insert(lines.end(),
        { "END_VAR", "BEGIN", "NETWORK 1", "LD     SM0.0", "END_SUBROUTINE_BLOCK",
            "ORGANIZATION_BLOCK MAIN:OB1", "BEGIN" });
    for (int k = 0; k < 6; ++k)
        lines.insert(lines.end(), { "NETWORK " + std::to_string(k + 1), "LD     I0.0", "=      Q0.0" });
    lines.insert(lines.end(),
        { "NETWORK 7", "LD     SM0.0", "CALL   SBR_0, VW0, VW2, VW4, VW6, VW8, VW10, VW12, VW14",
            "END_ORGANIZATION_BLOCK", "***" });
    state->Program.Clear();
    for (int row = 0; row < static_cast<int>(lines.size()); ++row)
        state->Program.SetLine(row, lines[static_cast<std::size_t>(row)]);
    Show();
    InputInjector input;
    input.KeyDown(kop, VK_END);
    app.ProcessEvents();
    const int high = kop.GetClientRect().Height();
    // The box, eight parameters high, ends 50 pixels above the drawing's foot, which stands at the
    // window's foot less its 10-pixel margin: its lower edge runs from x = 118 to 171.
    EXPECT_EQ(Count(kop.Surface(), { 118, high - 61, 172, high - 60 }, Black), 54);
    EXPECT_EQ(Count(kop.Surface(), { 0, high - 60, 320, high }, Black), 0);
}

TEST_F(KopWindowTest, ClosingHidesAndKeepsItsPlaceAndTimer)
{
    Show();
    kop.OnHScroll(SB_PAGERIGHT, 0, 0);
    kop.OnClose();
    EXPECT_FALSE(kop.IsWindowVisible());
    Show();
    EXPECT_EQ(kop.HScrollOffset, 50);
    EXPECT_TRUE(app.Timers().IsRunning(kop, CKopDlg::RefreshTimer));
}

TEST_F(KopWindowTest, PaintsTheProgramWithPowerFlowAtTheScrollOffsets)
{
    state->Program.SetLine(0, "NETWORK 1");
    state->Program.SetLine(1, "LD     I0.0");
    state->Program.SetLine(2, "=      Q0.0");
    state->Program.SetLine(3, "***");
    state->InputSwitchImage.Set(0, 0, 1);
    state->OutputLampImage.Set(0, 0, 1);
    state->PlcRunFlag = 1;
    status = 1;
    Show();
    const Image& surface = kop.Surface();
    const Colour flow = DcLadderCanvas::PowerFlowColour;
    // Cell (0, 0) of the network at y = 30 stands 10 pixels right of x = 10 until scrolled.
    EXPECT_EQ(Count(surface, { 41, 51, 50, 60 }, flow), 81);
    EXPECT_EQ(Count(surface, { 90, 51, 99, 60 }, flow), 81);
    EXPECT_EQ(surface.Pixel(20, 40), Black); // the left rail
    EXPECT_GT(Count(surface, { 20, 10, 80, 24 }, Rgb(0, 128, 0)), 0); // the green heading

    kop.OnHScroll(SB_LEFT, 0, 0);
    app.ProcessEvents();
    EXPECT_EQ(Count(surface, { 31, 51, 40, 60 }, flow), 81);
    EXPECT_EQ(Count(surface, { 41, 51, 50, 60 }, flow), 0);
}

// Whether a network shows what the PLC runs depends on the text alone: the check runs once for
// each text, not on the repaints program status asks for five times a second.
TEST_F(KopWindowTest, ChecksTheNetworksOnceForEachTextOfTheProgram)
{
    const char* lines[]
        = { "NETWORK 1", "LD     I0.0", "=      Q0.0", "NETWORK 2", "A      I0.1", "=      Q0.1", "***" };
    for (int row = 0; row < 7; ++row)
        state->Program.SetLine(row, lines[row]);
    status = 1;
    Show();
    const Rect refusal { 20, 100, 80, 116 }; // "No valido" under the second heading
    const Colour red = Rgb(255, 0, 0);
    EXPECT_GT(Count(kop.Surface(), refusal, red), 0);
    EXPECT_EQ(kop.Verdicts().Given(), 2);
    for (int n = 0; n < 5; ++n) {
        Tick(250);
        app.ProcessEvents();
    }
    EXPECT_EQ(kop.Verdicts().Given(), 2);

    state->Program.SetLine(4, "LD     I0.1");
    kop.Invalidate(true);
    app.ProcessEvents();
    EXPECT_EQ(kop.Verdicts().Given(), 4);
    EXPECT_EQ(Count(kop.Surface(), refusal, red), 0);
}

// A paste or load gives the window another text: it plans that text again, so a network that
// goes on below its coil is drawn after the change as before it.
TEST_F(KopWindowTest, PlansEachNewTextAgain)
{
    const char* lines[] = { "NETWORK 1", "LD     I0.0", "=      Q0.0", "LD     I0.1", "O      I0.2", "ALD",
        "=      Q0.1", "***" };
    for (int row = 0; row < 8; ++row)
        state->Program.SetLine(row, lines[row]);
    Show();
    const Rect refusal { 20, 30, 80, 46 }; // "No valido" under the heading
    const Colour red = Rgb(255, 0, 0);
    EXPECT_EQ(Count(kop.Surface(), refusal, red), 0);

    state->Program.SetLine(4, "O      I0.3");
    kop.Invalidate(true);
    app.ProcessEvents();
    EXPECT_EQ(Count(kop.Surface(), refusal, red), 0);
}

// With program status on, the window draws the networks in view wherever it is scrolled: down a
// long program of like networks by a whole number of them, it shows below its top margin what it
// shows at the top.
TEST_F(KopWindowTest, DrawsTheNetworksInViewWhereverItIsScrolled)
{
    for (int k = 0; k < 60; ++k) {
        state->Program.SetLine(3 * k, "NETWORK");
        state->Program.SetLine(3 * k + 1, "LD     I0.0");
        state->Program.SetLine(3 * k + 2, "=      Q0.0");
    }
    state->Program.SetLine(180, "***");
    state->InputSwitchImage.Set(0, 0, 1);
    state->OutputLampImage.Set(0, 0, 1);
    state->PlcRunFlag = 1;
    status = 1;
    Show();
    const Image top = kop.Surface();
    EXPECT_GT(Count(top, { 41, 51, 50, 60 }, DcLadderCanvas::PowerFlowColour), 0);
    // Each network a 20-pixel heading and a 50-pixel row.
    for (const int networks : { 30, 45 }) {
        kop.OnVScroll(SB_THUMBTRACK, 70 * networks, 0);
        ASSERT_EQ(kop.VScrollOffset, 70 * networks);
        app.ProcessEvents();
        // Above the first heading in view stands the foot of the network before it.
        const Image& scrolled = kop.Surface();
        int differ = 0;
        for (int y = 10; y < top.Height(); ++y)
            for (int x = 0; x < top.Width(); ++x)
                differ += scrolled.Pixel(x, y) != top.Pixel(x, y);
        EXPECT_EQ(differ, 0) << networks;
    }
}

TEST(DcLadderCanvas, BoxesSquaresAndLinesFollowTheDeviceRules)
{
    const Colour grey = Rgb(200, 200, 200);
    Image image(80, 60, grey);
    Dc dc(image);
    {
        DcLadderCanvas canvas(dc, -10, 5);
        canvas.Box(0, 5, 10, 15);
        canvas.PowerFlowSquare(21, 21, 30, 30);
        canvas.Line(40, 10, 50, 10);
    }
    // The box covers 10..19 by 0..9 after the scroll: black outline, white inside.
    EXPECT_EQ(Count(image, { 10, 0, 20, 10 }, Black), 36);
    EXPECT_EQ(Count(image, { 11, 1, 19, 9 }, White), 64);
    EXPECT_EQ(image.Pixel(20, 5), grey);
    EXPECT_EQ(Count(image, { 31, 16, 40, 25 }, DcLadderCanvas::PowerFlowColour), 81);
    EXPECT_EQ(Count(image, { 50, 5, 60, 6 }, Black), 10);
    EXPECT_EQ(image.Pixel(60, 5), grey); // a line leaves out its end point
    // The context is handed back as it was.
    EXPECT_EQ(dc.GetWindowOrg(), (Point { 0, 0 }));
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
}

} // namespace
