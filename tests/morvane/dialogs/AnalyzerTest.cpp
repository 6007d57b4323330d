// The signal analysers: the sweep's passes, pauses and resets, the traces' points, the analog
// mapping, and the two windows tracing the plant's images on their timers.
#include "morvane/dialogs/AnalyzerSweep.h"
#include "morvane/dialogs/CAnalogAnalyzerDlg.h"
#include "morvane/dialogs/CDigitalAnalyzerDlg.h"
#include "morvane/res/PropertyDialogIds.h"
#include "platform/drawing/Image.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/App.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace morvane::dialogs;
using platform::testing::DialogDriver;
namespace A = morvane::res::AnalyzerIds;

AnalyzerSweep DigitalSweep()
{
    return AnalyzerSweep({ 50, 75, 100, 125, 150, 175, 200, 225 });
}

// Repaints until a tick ends the pass.
int PassLength(AnalyzerSweep& sweep, const char* timeBase)
{
    int repaints = 0;
    while (sweep.OnTick() != AnalyzerSweep::Tick::NewPass && repaints < 1000) {
        sweep.Advance(timeBase);
        ++repaints;
    }
    return repaints;
}

TEST(AnalyzerSweep, APassTakesAsManyRepaintsAsItsTimeBaseGives)
{
    struct Case {
        int Position;
        const char* Text;
        int Repaints;
    };
    for (const Case& c : { Case { 0, "100 mS/div", 16 }, Case { 1, "500 mS/div", 76 },
             Case { 2, "1 Seg/div", 126 }, Case { 3, "5 Seg/div", 376 } }) {
        EXPECT_STREQ(TimeBaseText(c.Position), c.Text);
        AnalyzerSweep sweep = DigitalSweep();
        sweep.AnalyzerRunFlag = 1;
        EXPECT_EQ(PassLength(sweep, c.Text), c.Repaints) << c.Text;
        EXPECT_EQ(sweep.AnalyzerSweepX, 0);
    }
    EXPECT_EQ(TimeBaseText(4), nullptr);
    EXPECT_EQ(TimeBaseStep("2 Seg/div"), 0);
}

TEST(AnalyzerSweep, AStoppedSweepWaitsAndANewPassKeepsTheLastLevels)
{
    AnalyzerSweep sweep = DigitalSweep();
    EXPECT_EQ(sweep.OnTick(), AnalyzerSweep::Tick::Stopped);
    sweep.AnalyzerRunFlag = 1;
    sweep.DigitalSegment(3, 1);
    sweep.Advance("100 mS/div");
    // Paused and started again, the sweep goes on where it stood.
    sweep.AnalyzerRunFlag = 0;
    EXPECT_EQ(sweep.OnTick(), AnalyzerSweep::Tick::Stopped);
    sweep.AnalyzerRunFlag = 1;
    EXPECT_EQ(sweep.AnalyzerSweepX, 25);
    sweep.AnalyzerSweepX = 400;
    EXPECT_EQ(sweep.OnTick(), AnalyzerSweep::Tick::NewPass);
    EXPECT_EQ(sweep.AnalyzerLastY[3], DigitalHigh(3));
    EXPECT_EQ(sweep.AnalyzerLastX[3], 0);
    sweep.Reset();
    EXPECT_EQ(sweep.AnalyzerLastY[3], DigitalLow(3));
}

TEST(AnalyzerSweep, ADigitalLevelChangeStandsWhereItIsSeen)
{
    AnalyzerSweep sweep = DigitalSweep();
    // A bit at 1 from the start: a rising edge at the plot's left edge.
    EXPECT_EQ(
        sweep.DigitalSegment(0, 1), (std::vector<TracePoint> { { 175, 50 }, { 175, 50 }, { 175, 40 } }));
    sweep.Advance("1 Seg/div");
    EXPECT_EQ(sweep.DigitalSegment(0, 1), (std::vector<TracePoint> { { 175, 40 }, { 178, 40 } }));
    sweep.Advance("1 Seg/div");
    // Falling at x 181: the high run goes on to 181 and the edge stands there.
    EXPECT_EQ(sweep.DigitalSegment(0, 0),
        (std::vector<TracePoint> { { 178, 40 }, { 181, 40 }, { 181, 50 }, { 181, 50 } }));
    // Any value but 0 is high.
    sweep.Advance("1 Seg/div");
    EXPECT_EQ(sweep.DigitalSegment(7, 2).back(), (TracePoint { 184, DigitalHigh(7) }));
}

TEST(AnalyzerSweep, AnalogWordsMapOntoThePlotAsSigned16BitNumbers)
{
    struct Case {
        int Word;
        int Y;
        int Shown;
    };
    // A negative number (as the exchange text brings a bipolar output) is the same 16-bit word.
    for (const Case& c : { Case { 0, 125, 0 }, Case { 32767, 25, 32767 }, Case { 32768, 225, -32768 },
             Case { 65535, 125, -1 }, Case { -1, 125, -1 }, Case { -8000, 150, -8000 },
             Case { -32768, 225, -32768 }, Case { 100000, 220, -31072 } }) {
        EXPECT_EQ(AnalogY(c.Word), c.Y) << c.Word;
        EXPECT_EQ(AnalogShown(c.Word), c.Shown) << c.Word;
    }
    AnalyzerSweep sweep({ 225, 225, 225, 225, 225, 225, 225, 225 });
    EXPECT_EQ(sweep.AnalogSegment(2, 125), (std::vector<TracePoint> { { 175, 225 }, { 175, 125 } }));
}

class AnalyzerWindowTest : public ::testing::Test {
protected:
    platform::testing::ManualClock clock;
    platform::App app { "Morvane", clock };
    platform::testing::ScriptedMessageBoxes boxes;
    morvane::scene::PlantIo io;

    AnalyzerWindowTest() { app.SetMessageBoxHandler(&boxes); }
    ~AnalyzerWindowTest() override { app.SetMessageBoxHandler(nullptr); }

    static bool Black(const platform::Window& window, int x, int y)
    {
        return window.Surface().Pixel(x, y) == platform::Black;
    }
};

TEST_F(AnalyzerWindowTest, TheDigitalAnalyserTracesItsBitsOnItsTimerAndTogglesTheirArea)
{
    CDigitalAnalyzerDlg window(app, io);
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_EQ(window.GetDlgItemText(A::Digital[5].Bit), "5");
    EXPECT_EQ(window.GetDlgItemText(A::DigitalTimeBase), "1 Seg/div");
    window.ShowWindow(true);
    app.ProcessEvents();
    DialogDriver user(window, app.Modal());

    io.InputBitImage.Set(0, 0, 1);
    io.OutputBitImage.Set(0, 1, 1);
    user.Click(A::DigitalReset);
    user.RunTicks(5);
    window.UpdateWindow();
    // Channel 0 went up at the left edge; channel 1 stays low on I0.1.
    EXPECT_TRUE(Black(window, 175, 45));
    EXPECT_TRUE(Black(window, 180, 40));
    EXPECT_TRUE(Black(window, 180, 75));
    EXPECT_EQ(window.GetDlgItemText(A::Digital[0].Value), "1");
    EXPECT_EQ(window.Values[1], 0);

    // Channel 1 on Q0.1 reads the outputs.
    user.ClickArrow(A::Digital[1].AreaSpin, true);
    EXPECT_EQ(window.GetDlgItemText(A::Digital[1].Area), "Q");
    user.RunTicks(3);
    window.UpdateWindow();
    EXPECT_EQ(window.Values[1], 1);

    // Paused, the sweep stands and the values stay.
    user.Click(A::DigitalPause);
    const int x = window.Sweep.AnalyzerSweepX;
    io.InputBitImage.Set(0, 0, 0);
    user.RunTicks(5);
    window.UpdateWindow();
    EXPECT_EQ(window.Sweep.AnalyzerSweepX, x);
    EXPECT_EQ(window.GetDlgItemText(A::Digital[0].Value), "1");

    // "Nullázás" stops, goes back to the left edge and erases the plot.
    user.Click(A::DigitalClear);
    window.UpdateWindow();
    EXPECT_EQ(window.Sweep.AnalyzerSweepX, 0);
    EXPECT_FALSE(Black(window, 180, 40));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(AnalyzerWindowTest, TheTimeBaseRestartsOnlyARunningSweep)
{
    CDigitalAnalyzerDlg window(app, io);
    window.ShowWindow(true);
    app.ProcessEvents();
    DialogDriver user(window, app.Modal());
    user.ClickArrow(A::DigitalTimeBaseSpin, true);
    EXPECT_EQ(window.GetDlgItemText(A::DigitalTimeBase), "5 Seg/div");
    EXPECT_EQ(window.Sweep.AnalyzerRunFlag, 0);

    user.Click(A::DigitalStart);
    user.RunTicks(4);
    window.UpdateWindow();
    EXPECT_GT(window.Sweep.AnalyzerSweepX, 0);
    const int before = window.Sweep.AnalyzerSweepX;
    user.ClickArrow(A::DigitalTimeBaseSpin, false);
    EXPECT_EQ(window.GetDlgItemText(A::DigitalTimeBase), "1 Seg/div");
    // Back at the left edge: the erasing repaint has drawn the first point there at most.
    EXPECT_LE(window.Sweep.AnalyzerSweepX, TimeBaseStep("1 Seg/div"));
    EXPECT_LT(window.Sweep.AnalyzerSweepX, before);
}

TEST_F(AnalyzerWindowTest, TheAnalogAnalyserTracesEachChannelInItsColourFromItsOwnArray)
{
    CAnalogAnalyzerDlg window(app, io);
    EXPECT_EQ(window.GetDlgItemText(A::Analog(3).Word), "6");
    window.ShowWindow(true);
    app.ProcessEvents();
    DialogDriver user(window, app.Modal());
    // The legend shows while stopped.
    window.UpdateWindow();
    EXPECT_EQ(window.Surface().Pixel(150, 37 + 25 * 2), CAnalogAnalyzerDlg::ChannelColour(2));

    io.AnalogInputWords.Set(0, 32767);
    io.AnalogOutputWords.Set(12, 49151);
    user.ClickArrow(A::Analog(6).AreaSpin, true);
    EXPECT_EQ(window.GetDlgItemText(A::Analog(6).Area), "QW");
    user.Click(A::AnalogReset);
    user.RunTicks(3);
    window.UpdateWindow();
    // Channel 0 climbs from the bottom to the top; channel 6 reads QW12 as -16385, half way
    // down the lower half.
    EXPECT_EQ(window.Values[0], 32767);
    EXPECT_EQ(window.Values[6], -16385);
    EXPECT_EQ(window.GetDlgItemText(A::Analog(6).Value), "-16385");
    EXPECT_EQ(window.Surface().Pixel(176, 25), CAnalogAnalyzerDlg::ChannelColour(0));
    EXPECT_EQ(window.Surface().Pixel(177, 175), CAnalogAnalyzerDlg::ChannelColour(6));

    // Every word the spin offers passes when the controls are read (an area spin reads them);
    // a word past them (the field is read-only: put there by the program) brings the range
    // message, and the area changes all the same.
    for (int position = 1; position <= 44; ++position) {
        user.ClickArrow(A::Analog(0).WordSpin, true);
        user.ClickArrow(A::Analog(1).AreaSpin, true);
        EXPECT_EQ(window.Words[0], 2 * std::min(position, 43));
    }
    EXPECT_EQ(window.GetDlgItemText(A::Analog(0).Word), "86");
    EXPECT_TRUE(boxes.Shown().empty());
    window.SetDlgItemText(A::Analog(0).Word, "88");
    user.ClickArrow(A::Analog(1).AreaSpin, true);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "Please enter an integer between 0 and 86.");
    EXPECT_EQ(window.GetDlgItemText(A::Analog(1).Area), "QW");
}

} // namespace
