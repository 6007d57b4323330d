// The TD 200's window: its timer runs hidden, every show reads the block again, the keys act on
// the display, and what it paints is the display text in the glyph strip's cells.
#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/App.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/CTd200Dlg.h"
#include "quarel/monitor/MonitorPictures.h"
#include "quarel/monitor/MonitorTemplates.h"
#include "quarel/monitor/core/Td200CellPlan.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform;
using namespace platform::testing;
using namespace quarel::monitor;
using quarel::engine::Area;
using quarel::engine::PlcState;

namespace {

struct Td200WindowTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    PictureRegistry pictures;
    std::unique_ptr<PlcState> plc = std::make_unique<PlcState>();
    std::unique_ptr<CTd200Dlg> window;
    std::unique_ptr<DialogDriver> user;

    Td200WindowTest()
    {
        app.SetPictures(&pictures);
        // A block at VB0 with one enabled message at VB100.
        const int block[] = { 'T', 'D', 0x01, 0x30, 1, 0, 0, 100, 0, 50 };
        for (int i = 0; i < 10; ++i)
            plc->Memory.SetCell(Area::V, i, block[i]);
        const std::string text = "PUMP 1 ON \\~\x7f";
        for (std::size_t i = 0; i < text.size(); ++i)
            plc->Memory.SetCell(Area::V, 100 + static_cast<int>(i), static_cast<unsigned char>(text[i]));
        plc->Memory.SetCell(Area::V, 50, 0x80);
        window = std::make_unique<CTd200Dlg>(app, *plc, [] { return 2; });
        user = std::make_unique<DialogDriver>(*window, app.Modal());
    }
    void Show()
    {
        window->ShowWindow(true);
        app.ProcessEvents();
    }
    const Td200DisplayState& State() { return window->Model().State(); }

    // The display area as the glyph strip says it should look for the state now.
    Image Expected()
    {
        Image expected = window->Surface();
        const Image strip = DrawTd200GlyphStrip();
        Dc dc(expected);
        const auto plan = Td200CellPlan::Plan(State());
        for (int k = 0; k < 40; ++k)
            for (int cell : plan[static_cast<std::size_t>(k)])
                dc.BitBlt(Td200CellPlan::CellX(k), Td200CellPlan::CellY(k), 10, 16, strip, cell * 10, 0,
                    RasterOp::SrcCopy);
        return expected;
    }
    bool DisplayMatches()
    {
        window->UpdateWindow();
        const Image expected = Expected();
        for (int y = 28; y < 74; ++y)
            for (int x = 41; x < 274; ++x)
                if (window->Surface().Pixel(x, y) != expected.Pixel(x, y))
                    return false;
        return true;
    }
};

} // namespace

TEST_F(Td200WindowTest, TheTimerRunsHiddenAndEveryShowStartsTheDisplayAgain)
{
    EXPECT_FALSE(window->IsWindowVisible());
    user->RunTicks(3);
    EXPECT_EQ(State().TickCounter, 3);
    EXPECT_EQ(State().BlockFound, 0); // no show yet, no block read

    Show();
    EXPECT_EQ(State().BlockFound, 1);
    EXPECT_EQ(State().TickCounter, 0);
    user->RunTicks(4);
    EXPECT_EQ(State().DisplayText, "TD 200 RELEASE 1.20 INITIALIZING...     ");
    user->RunTicks(1);
    EXPECT_EQ(State().DisplayText.substr(0, 13), "PUMP 1 ON \\~\x7f");

    // The close box hides it; the next show reads the block again.
    InputInjector input;
    input.CloseBox(*window);
    EXPECT_FALSE(window->IsWindowVisible());
    user->RunTicks(2);
    Show();
    EXPECT_EQ(State().TickCounter, 0);
}

TEST_F(Td200WindowTest, ThePaintShowsTheDisplayTextInGlyphCellsOverThePanel)
{
    Show();
    user->RunTicks(5);
    ASSERT_EQ(State().DisplayText.substr(0, 6), "PUMP 1");
    EXPECT_TRUE(DisplayMatches());
    // The display window shows between the cells; the device's front around it.
    EXPECT_EQ(window->Surface().Pixel(58, 40), DisplayWindowColour);
    EXPECT_EQ(window->Surface().Pixel(41, 28), DisplayWindowColour);
    EXPECT_EQ(window->Surface().Pixel(273, 73), DisplayWindowColour);
    EXPECT_NE(window->Surface().Pixel(274, 74), DisplayWindowColour);
    // "P" is strip cell 48: its top-left dot.
    EXPECT_EQ(window->Surface().Pixel(48, 35), GlyphInk);
    EXPECT_EQ(window->Surface().Pixel(48 + 11 * 5, 35), GlyphBackground); // a blank

    // The menu replaces the text at the next tick, and a tick's paint redraws only the cells.
    user->Click(Td200KeyEsc);
    user->RunTicks(1);
    EXPECT_EQ(State().DisplayText, "MENU:               VIEW MESSAGES       ");
    EXPECT_TRUE(DisplayMatches());
}

TEST_F(Td200WindowTest, KeysActOnThePlcAndTheDisplay)
{
    Show();
    user->RunTicks(5);
    user->Click(Td200KeyShift);
    user->Click(Td200KeyF3);
    EXPECT_EQ(plc->MarkerBits.Get(0, 6), 1);
    user->Click(Td200KeyUp);
    EXPECT_EQ(plc->Memory.Cell(Area::V, 3), 0x38);

    // After UP moved the message display, the first ESC only returns it to its start.
    user->Click(Td200KeyEsc);
    user->Click(Td200KeyEsc);
    user->Click(Td200KeyDown);
    user->Click(Td200KeyEnter);
    user->RunTicks(1);
    EXPECT_EQ(State().DisplayText, "MODO CPU - STOP     PRESS ESC           ");
    EXPECT_TRUE(DisplayMatches());
    // The buttons show the keys' pictures.
    EXPECT_TRUE(pictures.Contains("ENTERU"));
    EXPECT_EQ(window->GetDlgItem(Td200KeyEnter).GetWindowRect().Width(), 33);
}

TEST_F(Td200WindowTest, BlinkingCursorsAndMarksAreDrawnFromTheStrip)
{
    Show();
    plc->Memory.SetCell(Area::V, 4, 20);
    plc->Memory.SetCell(Area::V, 50, 0xE0); // messages 1 to 3
    window->Model().ParseTd200ParameterBlock();
    user->RunTicks(5);
    window->Model().OnKeyArrowDown();
    user->RunTicks(1);
    if (State().MarksPhase == 0)
        user->RunTicks(1);
    ASSERT_EQ(State().SecondLineCursor, 1);
    ASSERT_EQ(State().MoreBelowMark, 1);
    EXPECT_TRUE(DisplayMatches());
    const Image strip = DrawTd200GlyphStrip();
    EXPECT_EQ(window->Surface().Pixel(48 + 4, 35 + 17 + 4), strip.Pixel(146 * 10 + 4, 4));
}
