// Quarel and Morvane run the example pair together: Morvane's start button, pressed with the
// mouse, reaches Quarel's process image, Quarel's motor output reaches Morvane's output image,
// the belt carries boxes, and STOP and Edit put the plant back.
#include "PairHarness.h"
#include "morvane/scene/MorvaneConfig.h"
#include "morvane/scene/SceneFile.h"
#include "support/XvfbServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

using namespace pairtest;
namespace fs = std::filesystem;

constexpr Nanos Second = 1000000000;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class PairTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (RunTool({ "sh", "-c", "command -v xdotool" }, {}).empty())
            GTEST_SKIP() << "xdotool is missing (scripts/install-deps.sh installs it)";
        ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
        std::string pattern = (fs::temp_directory_path() / "pair-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        pair.reset();
        std::error_code ignored;
        if (!folder.empty() && !HasFailure())
            fs::remove_all(folder, ignored);
    }

    testsupport::XvfbServer xvfb { "1600x900x24" };
    std::string folder;
    std::unique_ptr<RunningPair> pair;
};

// run.sh gives Morvane the config.cfg its settings dialog writes with the defaults.
TEST(RunScript, GivesMorvaneTheDefaultConfiguration)
{
    const std::string script = ReadFile(fs::path(WB_SOURCE_DIR) / "scripts" / "run.sh");
    EXPECT_NE(script.find(morvane::scene::MorvaneConfig::Write(morvane::scene::SettingsGlobals {})),
        std::string::npos);
}

// A splash or dialog that closes while xdotool searches makes it print an X error first: the
// window found is the id after it, never a word of the error.
TEST(Desktop, TakesAWindowOnlyFromAnIdThatTheSearchPrinted)
{
    const std::string error = "X Error of failed request:  BadWindow (invalid Window parameter)\n"
                              "  Major opcode of failed request:  3 (X_GetWindowAttributes)\n"
                              "  Resource id in failed request:  0x0\n";
    EXPECT_EQ(FirstWindowId(error + "2097193\n"), "2097193");
    EXPECT_EQ(FirstWindowId("6291482\n6291497\n"), "6291482");
    EXPECT_EQ(FirstWindowId(error), std::nullopt);
    EXPECT_EQ(FirstWindowId(""), std::nullopt);
}

TEST_F(PairTest, TheStartButtonRunsTheBeltThroughQuarel)
{
    pair = std::make_unique<RunningPair>(xvfb.Display(), folder);
    ASSERT_TRUE(pair->Start()) << pair->Problem() << " (logs in " << folder << ")";
    Desktop desktop(xvfb.Display());
    const int startX = pair->ScreenX(55), startY = pair->ScreenY(55); // START, I0.0
    const int stopX = pair->ScreenX(105), stopY = pair->ScreenY(55); // STOP, I0.1, normally closed

    // 60 s: START pressed for a second every two seconds; every tenth second STOP as well, so
    // that the motor goes off and on again.
    const Nanos begin = Now() + Second / 2;
    for (int cycle = 0; cycle < 30; ++cycle) {
        const Nanos at = begin + cycle * 2 * Second;
        SleepUntil(at);
        desktop.MouseDown(startX, startY);
        SleepUntil(at + Second);
        desktop.MouseUp();
        if (cycle % 5 == 4) {
            SleepUntil(at + Second * 13 / 10);
            desktop.MouseDown(stopX, stopY);
            SleepUntil(at + Second * 17 / 10);
            desktop.MouseUp();
        }
    }
    SleepUntil(begin + 61 * Second);
    ASSERT_TRUE(pair->Quarel().Running());
    ASSERT_TRUE(pair->Morvane().Running());

    // Leállítás stops Quarel too; then Szerkesztés.
    const Nanos stopAt = Now();
    ASSERT_TRUE(pair->ModeMenu(4, "2 Stop"));
    EXPECT_TRUE(WaitForTrace(pair->QuarelTrace(), "pane", "1 STOP-Int", stopAt, 10000))
        << "Quarel still runs";
    ASSERT_TRUE(pair->ModeMenu(0, "1 Szerkesztés"));
    const fs::path edited = fs::path(folder) / "edited.sim";
    ASSERT_TRUE(pair->SaveSceneAs(edited.string())) << pair->Problem();

    // Every change of I0.0 in Morvane reached Quarel's process image, and every change of Q0.0
    // in Quarel reached Morvane's output image, within three ticks of the program receiving it.
    const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), pair->RunStarted(), stopAt);
    const auto morvane = ExchangeWrites(ReadTrace(pair->MorvaneTrace()), pair->RunStarted(), stopAt);
    const std::vector<int> inputs = TicksToFollow(morvane, quarel, &ExchangeWrite::InputByte0, 0);
    const std::vector<int> outputs = TicksToFollow(quarel, morvane, &ExchangeWrite::OutputByte0, 0);
    EXPECT_GE(inputs.size(), 58u);
    EXPECT_GE(outputs.size(), 11u);
    for (const int ticks : inputs)
        EXPECT_TRUE(ticks >= 1 && ticks <= 3) << "I0.0 took " << ticks << " Quarel ticks";
    for (const int ticks : outputs)
        EXPECT_TRUE(ticks >= 1 && ticks <= 3) << "Q0.0 took " << ticks << " Morvane ticks";

    // While Q0.0 was on the belt carried a box away from the feeder (boxes appear at x 150).
    int farthest = 0;
    int motor = 0;
    std::size_t next = 0;
    for (const TraceLine& line : ReadTrace(pair->MorvaneTrace())) {
        if (line.At < pair->RunStarted() || line.At > stopAt)
            continue;
        while (next < morvane.size() && morvane[next].At <= line.At)
            motor = morvane[next++].OutputByte0 & 1;
        if (line.Kind != "workpieces" || motor == 0 || line.Details == "-")
            continue;
        std::istringstream edges(line.Details);
        std::string edge;
        while (std::getline(edges, edge, ','))
            farthest = std::max(farthest, std::stoi(edge));
    }
    EXPECT_GT(farthest, 200) << "no box rode the belt";

    // Leállítás and Szerkesztés put every element where it stood (the scene is saved as it is
    // now, in edit mode, where saving is allowed).
    morvane::scene::SceneText original, afterEdit;
    ASSERT_EQ(morvane::scene::SceneFile::Read(ReadFile(pair->ScenePath()), original),
        morvane::scene::SceneFile::ReadResult::Read);
    ASSERT_EQ(morvane::scene::SceneFile::Read(ReadFile(edited), afterEdit),
        morvane::scene::SceneFile::ReadResult::Read);
    ASSERT_EQ(afterEdit.Records.size(), original.Records.size());
    for (std::size_t i = 0; i < original.Records.size(); ++i) {
        const auto& o = original.Records[i];
        const auto& back = afterEdit.Records[i];
        EXPECT_TRUE(back.X1 == o.X1 && back.Y1 == o.Y1 && back.X2 == o.X2 && back.Y2 == o.Y2)
            << "element " << i << " (" << o.Name << ") moved";
    }
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

// START and STOP clicked in turn, each click 0 to 150 ms long, while Quarel is held up as a
// loaded machine holds it: paused over the click and for three of Morvane's ticks after it.
// Quarel still sees every press and every release once, and the motor starts at every START.
TEST_F(PairTest, EveryQuickClickReachesAQuarelThatIsHeldUp)
{
    pair = std::make_unique<RunningPair>(xvfb.Display(), folder);
    ASSERT_TRUE(pair->Start()) << pair->Problem() << " (logs in " << folder << ")";
    Desktop desktop(xvfb.Display());
    constexpr int Lengths[] = { 0, 40, 80, 120, 150 };
    constexpr int Clicks = 10; // each length for START and for STOP
    // I0.0 (START) rests off, I0.1 (STOP, normally closed) rests on.
    const auto atRest = [](const ExchangeWrite& w, bool start) {
        return ((w.InputByte0 >> (start ? 0 : 1)) & 1) == (start ? 0 : 1);
    };
    // Counting starts at a text of Quarel's that shows both buttons at rest.
    Nanos begin = 0;
    for (const Nanos until = Now() + 60 * Second; begin == 0 && Now() < until;
         SleepUntil(Now() + Second / 10)) {
        for (const ExchangeWrite& w :
            ExchangeWrites(ReadTrace(pair->QuarelTrace()), pair->RunStarted(), Now()))
            if (atRest(w, true) && atRest(w, false))
                begin = w.At;
    }
    ASSERT_NE(begin, 0) << "Quarel never showed both buttons at rest";
    for (int i = 0; i < Clicks; ++i) {
        const bool start = i % 2 == 0;
        const int length = Lengths[i / 2];
        const int x = pair->ScreenX(start ? 55 : 105), y = pair->ScreenY(55);
        pair->Quarel().Pause();
        if (length == 0) {
            desktop.Click(x, y);
        } else {
            desktop.MouseDown(x, y);
            SleepUntil(Now() + Nanos(length) * 1000000);
            desktop.MouseUp();
        }
        const Nanos up = Now();
        ASSERT_TRUE(WaitForTraces(pair->MorvaneTrace(), "clipboard-write", up, 3, 30000))
            << "Morvane stopped writing";
        const Nanos resumed = Now();
        pair->Quarel().Resume();
        // Morvane sends the button at rest again, and Quarel reads that.
        bool settled = false;
        for (const Nanos until = Now() + 60 * Second; !settled && Now() < until;
             SleepUntil(Now() + Second / 10)) {
            const auto morvane = ExchangeWrites(ReadTrace(pair->MorvaneTrace()), resumed, Now());
            const auto rest = std::find_if(
                morvane.begin(), morvane.end(), [&](const ExchangeWrite& w) { return atRest(w, start); });
            if (rest == morvane.end())
                continue;
            const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), rest->At + 1, Now());
            settled = std::any_of(
                quarel.begin(), quarel.end(), [&](const ExchangeWrite& w) { return atRest(w, start); });
        }
        ASSERT_TRUE(settled) << "click " << i << " did not end";
    }

    // In what Quarel read (its text carries the inputs it took): a press and a release per
    // click; and a motor start per START.
    const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), begin, Now());
    const auto edges = [&](int ExchangeWrite::*field, int bit, int to) {
        int count = 0;
        for (std::size_t i = 1; i < quarel.size(); ++i)
            count += ((quarel[i].*field >> bit) & 1) == to && ((quarel[i - 1].*field >> bit) & 1) != to;
        return count;
    };
    EXPECT_EQ(edges(&ExchangeWrite::InputByte0, 0, 1), Clicks / 2) << "START presses";
    EXPECT_EQ(edges(&ExchangeWrite::InputByte0, 0, 0), Clicks / 2) << "START releases";
    EXPECT_EQ(edges(&ExchangeWrite::InputByte0, 1, 0), Clicks / 2) << "STOP presses";
    EXPECT_EQ(edges(&ExchangeWrite::InputByte0, 1, 1), Clicks / 2) << "STOP releases";
    EXPECT_EQ(edges(&ExchangeWrite::OutputByte0, 0, 1), Clicks / 2) << "motor starts";
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

// I0.0 (START) rests off, I0.1 (STOP, normally closed) rests on.
bool AtRest(const ExchangeWrite& w, bool start)
{
    return ((w.InputByte0 >> (start ? 0 : 1)) & 1) == (start ? 0 : 1);
}

// Whether `done` comes true, looked at every tenth of a second, before the time runs out.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    for (const Nanos until = Now() + Nanos(timeoutMs) * 1000000; Now() < until;
         SleepUntil(Now() + Second / 10))
        if (done())
            return true;
    return done();
}

// The time of a text of Quarel's that shows both buttons at rest and the motor off.
Nanos QuarelAtRest(RunningPair& pair)
{
    Nanos at = 0;
    WaitUntil(
        [&] {
            for (const ExchangeWrite& w :
                ExchangeWrites(ReadTrace(pair.QuarelTrace()), pair.RunStarted(), Now()))
                if (AtRest(w, true) && AtRest(w, false) && (w.OutputByte0 & 1) == 0)
                    at = w.At;
            return at != 0;
        },
        60000);
    return at;
}

// Both programs running the example pair, Quarel's text showing both buttons at rest and the
// motor off.
void StartAtRest(std::unique_ptr<RunningPair>& pair, const std::string& display, const std::string& folder)
{
    pair = std::make_unique<RunningPair>(display, folder);
    ASSERT_TRUE(pair->Start()) << pair->Problem() << " (logs in " << folder << ")";
    ASSERT_NE(QuarelAtRest(*pair), 0) << "Quarel never showed both buttons at rest";
}

// Morvane's texts from `since` on show a press and then, once Morvane has dropped what it held
// for Quarel, both buttons at rest.
bool WaitForDroppedHold(RunningPair& pair, Nanos since)
{
    return WaitUntil(
        [&] {
            const auto morvane = ExchangeWrites(ReadTrace(pair.MorvaneTrace()), since, Now());
            const auto pressed = std::find_if(morvane.begin(), morvane.end(),
                [](const ExchangeWrite& w) { return !AtRest(w, true) || !AtRest(w, false); });
            return std::any_of(pressed, morvane.end(),
                [](const ExchangeWrite& w) { return AtRest(w, true) && AtRest(w, false); });
        },
        60000);
}

// Forty texts of Quarel's from `since` on show both buttons at rest and the motor off: no click
// made before reached its program.
void ExpectNoClickReachesQuarel(RunningPair& pair, Nanos since)
{
    ASSERT_TRUE(WaitForTraces(pair.QuarelTrace(), "clipboard-write", since, 40, 60000))
        << "Quarel did not go on";
    for (const ExchangeWrite& w : ExchangeWrites(ReadTrace(pair.QuarelTrace()), since, Now())) {
        EXPECT_TRUE(AtRest(w, true) && AtRest(w, false)) << "Quarel read IB0 = " << w.InputByte0;
        EXPECT_EQ(w.OutputByte0 & 1, 0) << "the motor started by itself";
    }
}

// START and STOP clicked while Quarel reads nothing (held up as a machine that has ended its
// exchange): Morvane keeps the first press for two seconds, then sends the buttons as they are,
// and Quarel, reading again, never sees one of those clicks: the motor does not start by itself.
TEST_F(PairTest, ClicksMadeWhileQuarelDoesNotReadAreNeverSentLater)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    pair->Quarel().Pause();
    const Nanos paused = Now();
    for (int i = 0; i < 6; ++i)
        desktop.Click(pair->ScreenX(i % 2 == 0 ? 55 : 105), pair->ScreenY(55));
    const bool droppedHold = WaitForDroppedHold(*pair, paused);
    const Nanos resumed = Now();
    pair->Quarel().Resume();
    ASSERT_TRUE(droppedHold) << "Morvane's text kept a click for a Quarel that did not read";
    ExpectNoClickReachesQuarel(*pair, resumed);
}

// START and STOP clicked while Quarel only exports: its text goes on showing the inputs its
// program last read, as under a question box, so it answers without reading. Morvane drops the
// clicks two seconds after the first, and once Quarel exchanges again none of them is played.
TEST_F(PairTest, ClicksMadeWhileQuarelOnlyExportsAreNeverPlayedLater)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    // "PLC" > "Export Input/Output"
    ASSERT_TRUE(pair->QuarelMenu({ "alt+c", "Right", "x" }, "1 RUN-Exp")) << "no export";

    const Nanos clicked = Now();
    for (int i = 0; i < 6; ++i)
        desktop.Click(pair->ScreenX(i % 2 == 0 ? 55 : 105), pair->ScreenY(55));
    ASSERT_TRUE(WaitForDroppedHold(*pair, clicked)) << "Morvane's text kept a click Quarel did not read";

    const Nanos since = Now();
    // "PLC" > "Interchange Input/Output"
    ASSERT_TRUE(pair->QuarelMenu({ "alt+c", "Right", "i" }, "1 RUN-Int")) << "no exchange";
    ExpectNoClickReachesQuarel(*pair, since);
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

// "PLC" > "STOP" in Quarel: the question box "Place CPU in STOP mode?", once it is shown.
std::optional<std::string> AskToStop(RunningPair& pair, const Desktop& desktop)
{
    const auto quarelWindow = desktop.WaitForWindow(" - Quarel$", 10000);
    if (!quarelWindow)
        return std::nullopt;
    return pair.OpenDialog(*quarelWindow, { "alt+c", "Right", "s" }, "^STOP$");
}

// "No" to that question: a key a loaded machine loses is sent again while the box stays.
void AnswerNo(const Desktop& desktop, const std::string& box)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        desktop.Focus(box);
        desktop.Keys({ "n" });
        for (const Nanos until = Now() + 10 * Second; Now() < until; SleepUntil(Now() + Second / 10))
            if (!desktop.WaitForWindow("^STOP$", 0))
                return;
    }
}

// START clicked in RUN while Quarel asks "Place CPU in STOP mode?": the box holds the program
// up and Quarel's text goes on showing the inputs the program read. Answered "No" once Morvane
// has dropped the press, two seconds after the click, the program never sees it; answered as
// soon as Morvane sends the press, it starts the motor.
TEST_F(PairTest, AStartClickedUnderAQuestionCountsWhenTheBoxIsAnsweredWithinTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    auto box = AskToStop(*pair, desktop);
    ASSERT_TRUE(box) << "no question";
    Nanos clicked = Now();
    desktop.Click(pair->ScreenX(55), pair->ScreenY(55));
    ASSERT_TRUE(WaitForDroppedHold(*pair, clicked)) << "Morvane kept the press past two seconds";
    const auto whileAsked = ExchangeWrites(ReadTrace(pair->QuarelTrace()), clicked, Now());
    ASSERT_FALSE(whileAsked.empty()) << "Quarel's exchange stopped under the box";
    Nanos answered = Now();
    AnswerNo(desktop, *box);
    ExpectNoClickReachesQuarel(*pair, answered);

    box = AskToStop(*pair, desktop);
    ASSERT_TRUE(box) << "no second question";
    clicked = Now();
    desktop.Click(pair->ScreenX(55), pair->ScreenY(55));
    bool sent = false;
    for (const Nanos until = clicked + 10 * Second; !sent && Now() < until;
         SleepUntil(Now() + Second / 100)) {
        const auto morvane = ExchangeWrites(ReadTrace(pair->MorvaneTrace()), clicked, Now());
        sent = std::any_of(
            morvane.begin(), morvane.end(), [](const ExchangeWrite& w) { return !AtRest(w, true); });
    }
    ASSERT_TRUE(sent) << "the press was never sent";
    answered = Now();
    AnswerNo(desktop, *box);
    EXPECT_TRUE(WaitUntil(
        [&] {
            const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), answered, Now());
            return std::any_of(quarel.begin(), quarel.end(),
                [](const ExchangeWrite& w) { return (w.OutputByte0 & 1) == 1; });
        },
        60000))
        << "the program never saw the press, answered " << (answered - clicked) / 1000000 << " ms after it";
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

std::ostream& operator<<(std::ostream& out, const Pace& pace)
{
    return out << "Quarel " << pace.QuarelTexts << " texts/s, " << pace.QuarelScans << " scans/s; Morvane "
               << pace.MorvaneTexts << " texts/s";
}

// The pair's pace between two times, once both programs have traced past the later.
Pace PaceOver(RunningPair& pair, Nanos from, Nanos to)
{
    EXPECT_TRUE(WaitForTraces(pair.QuarelTrace(), "timer", to, 1, 60000)) << "Quarel stopped ticking";
    EXPECT_TRUE(WaitForTraces(pair.MorvaneTrace(), "timer", to, 1, 60000)) << "Morvane stopped ticking";
    return PaceBetween(ReadTrace(pair.QuarelTrace()), ReadTrace(pair.MorvaneTrace()), from, to);
}

// Quarel held up, by "Place CPU in STOP mode?" left open a second before "No" and by its process
// stopped for a second and for a third of a second: from a second after each on, Quarel scans
// and writes its texts, and Morvane writes its texts, at the pace each had before. Meanwhile
// Morvane's text waits a while for Quarel to read it.
TEST_F(PairTest, AfterAHoldUpOfQuarelThePairIsBackAtItsOwnPaceWithinASecond)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    const Nanos steady = Now();
    const Pace before = PaceOver(*pair, steady, steady + 3 * Second);
    ASSERT_GT(before.QuarelTexts, 0);
    ASSERT_GT(before.QuarelScans, 0);
    ASSERT_GT(before.MorvaneTexts, 0);
    const auto askAndWait = [&] {
        const auto box = AskToStop(*pair, desktop);
        EXPECT_TRUE(box) << "no question";
        SleepUntil(Now() + Second);
        if (box)
            AnswerNo(desktop, *box);
        return Now();
    };
    const auto stopQuarel = [&](Nanos length) {
        pair->Quarel().Pause();
        SleepUntil(Now() + length);
        const Nanos resumed = Now();
        pair->Quarel().Resume();
        // Morvane's text waits for the held-up Quarel to read it: it is replaced no sooner than
        // about half a second after Quarel's last text.
        const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), 0, resumed);
        if (!quarel.empty()) {
            const Nanos last = quarel.back().At;
            const auto morvane = ExchangeWrites(
                ReadTrace(pair->MorvaneTrace()), last + 1, std::min(resumed, last + Second * 2 / 5));
            EXPECT_LE(morvane.size(), 1u) << "Morvane replaced its text unread";
        }
        return resumed;
    };
    const struct {
        const char* name;
        std::function<Nanos()> holdUp; // the time it ended
    } holdUps[] = {
        { "a question box", askAndWait },
        { "the process stopped", [&] { return stopQuarel(Second); } },
        // As a busy machine holds it up: Morvane's next tick comes before Quarel's.
        { "the process stopped a third of a second", [&] { return stopQuarel(Second / 3); } },
    };
    for (const auto& h : holdUps) {
        const Nanos over = h.holdUp();
        const Pace after = PaceOver(*pair, over + Second, over + 3 * Second);
        std::cout << "after " << h.name << ": " << PaceOver(*pair, over, over + 3 * Second) << " (" << before
                  << " before)\n";
        EXPECT_GE(after.QuarelTexts, before.QuarelTexts / 2) << h.name;
        EXPECT_GE(after.QuarelScans, before.QuarelScans / 2) << h.name;
        EXPECT_GE(after.MorvaneTexts, before.MorvaneTexts / 2) << h.name;
    }
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

// Ticks of timer 1 a second between two times.
double TicksPerSecond(const std::vector<TraceLine>& trace, Nanos from, Nanos to)
{
    const auto ticks = std::count_if(trace.begin(), trace.end(), [&](const TraceLine& line) {
        return line.Kind == "timer" && line.Details.rfind("1 ", 0) == 0 && line.At >= from && line.At < to;
    });
    return double(ticks) * 1e9 / double(to - from);
}

// One program stopped for three seconds (its process, as a debugger or a busy machine holds it):
// the other ticks on at its own pace, none of its clipboard operations waits for the stopped one
// (none takes a quarter of a second, where the wait for the other's turn took half a second and
// the wait for its exchange a second), and a menu command works there meanwhile.
TEST_F(PairTest, AStoppedProgramHoldsTheOtherUpNeitherInItsTicksNorInItsWindow)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    constexpr long LongestOperationUs = 250000;
    const struct {
        const char* stopped;
        Child& stoppedProgram;
        const std::string& otherTrace;
        std::function<bool()> menuCommand; // in the other, true once it has been carried out
    } cases[] = {
        { "Morvane", pair->Morvane(), pair->QuarelTrace(),
            [&] {
                const auto box = AskToStop(*pair, desktop);
                if (box)
                    AnswerNo(desktop, *box);
                return box.has_value();
            } },
        // "Leállítás"
        { "Quarel", pair->Quarel(), pair->MorvaneTrace(), [&] { return pair->ModeMenu(4, "2 Stop"); } },
    };
    for (const auto& c : cases) {
        const Nanos steady = Now();
        ASSERT_TRUE(WaitForTraces(c.otherTrace, "timer", steady + 2 * Second, 1, 60000));
        const double ticksBefore = TicksPerSecond(ReadTrace(c.otherTrace), steady, steady + 2 * Second);
        c.stoppedProgram.Pause();
        const Nanos paused = Now();
        EXPECT_TRUE(c.menuCommand()) << c.stopped << " stopped: the other's menu command did not come about";
        SleepUntil(std::max(Now(), paused + 3 * Second));
        const Nanos resumed = Now();
        c.stoppedProgram.Resume();
        const std::vector<TraceLine> other = ReadTrace(c.otherTrace);
        const double ticksWhileStopped = TicksPerSecond(other, paused, resumed);
        const long longest = LongestClipboardOperationUs(other, paused, resumed);
        std::cout << c.stopped << " stopped: the other ticked " << ticksWhileStopped << " times a second ("
                  << ticksBefore << " before), its longest clipboard operation took " << longest << " us\n";
        EXPECT_GE(ticksWhileStopped, ticksBefore / 2) << c.stopped << " stopped";
        EXPECT_LT(longest, LongestOperationUs) << c.stopped << " stopped";
    }
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

// Forty START+STOP pairs clicked at two pairs a second, each press about 40 ms long, with the pair
// at its full pace: the motor starts forty times, each start less than two seconds after the
// START press Morvane saw.
TEST_F(PairTest, QuickClicksAllCountEachWithinTwoSeconds)
{
    ASSERT_NO_FATAL_FAILURE(StartAtRest(pair, xvfb.Display(), folder));
    Desktop desktop(xvfb.Display());
    constexpr int Pairs = 40;
    const int startX = pair->ScreenX(55), stopX = pair->ScreenX(105), y = pair->ScreenY(55);
    const Nanos begin = Now() + Second / 2;
    for (int i = 0; i < Pairs; ++i) {
        for (const bool start : { true, false }) {
            SleepUntil(begin + i * Second / 2 + (start ? 0 : Second / 4));
            desktop.MouseDown(start ? startX : stopX, y);
            SleepUntil(Now() + Second / 25);
            desktop.MouseUp();
        }
    }
    // The presses on START as Morvane's view saw them, and the motor's starts in Quarel's texts.
    std::vector<Nanos> presses;
    std::vector<Nanos> starts;
    const auto read = [&] {
        presses.clear();
        starts.clear();
        for (const TraceLine& line : ReadTrace(pair->MorvaneTrace())) {
            std::istringstream at(line.Details);
            int clientX = 0, clientY = 0, screenX = 0, screenY = 0;
            if (line.Kind == "press" && line.At >= begin && at >> clientX >> clientY >> screenX >> screenY
                && screenX == startX && screenY == y)
                presses.push_back(line.At);
        }
        const auto quarel = ExchangeWrites(ReadTrace(pair->QuarelTrace()), begin, Now());
        for (std::size_t i = 1; i < quarel.size(); ++i)
            if ((quarel[i].OutputByte0 & 1) == 1 && (quarel[i - 1].OutputByte0 & 1) == 0)
                starts.push_back(quarel[i].At);
        return starts.size() >= Pairs;
    };
    WaitUntil(read, 30000);
    Nanos longest = 0;
    for (std::size_t i = 0; i < std::min(presses.size(), starts.size()); ++i)
        longest = std::max(longest, starts[i] - presses[i]);
    std::cout << starts.size() << " motor starts for " << presses.size() << " START presses, the latest "
              << longest / 1000000 << " ms after its press\n";
    ASSERT_EQ(presses.size(), std::size_t(Pairs)) << "Morvane did not see every START press";
    EXPECT_EQ(starts.size(), std::size_t(Pairs)) << "motor starts";
    for (std::size_t i = 0; i < std::min(presses.size(), starts.size()); ++i)
        EXPECT_LT(starts[i] - presses[i], 2 * Second)
            << "start " << i << " came " << (starts[i] - presses[i]) / 1000000 << " ms after its press";
    EXPECT_TRUE(pair->Quarel().Running());
    EXPECT_TRUE(pair->Morvane().Running());
}

} // namespace

namespace {

// Ten minutes (WB_SOAK_SECONDS; an hour with 3600) of the pair running the example, START and
// STOP pressed in turn: both programs' memory stays flat after the first minute, every change of
// the exchanged bits reaches the other program (no text lost) and no timer-1 tick takes longer
// than 50 ms but for its wait on the peer's clipboard. Run by hand on an optimised build (the
// sanitizers' memory keeping and slowness are not the programs'):
//   WB_SOAK_SECONDS=3600 test_pair --gtest_also_run_disabled_tests --gtest_filter=*Soak*
TEST_F(PairTest, DISABLED_TenMinuteSoak)
{
    const char* seconds = std::getenv("WB_SOAK_SECONDS");
    const int duration = seconds ? std::max(60, std::atoi(seconds)) : 600;
    pair = std::make_unique<RunningPair>(xvfb.Display(), folder);
    ASSERT_TRUE(pair->Start()) << pair->Problem() << " (logs in " << folder << ")";
    Desktop desktop(xvfb.Display());

    struct Sample {
        int Second;
        long Quarel, Morvane;
    };
    std::vector<Sample> samples;
    const Nanos begin = Now();
    for (int second = 0; second <= duration; second += 2) {
        const Nanos at = begin + second * Second;
        SleepUntil(at);
        if (second % 10 == 0)
            samples.push_back({ second, pair->Quarel().ResidentKb(), pair->Morvane().ResidentKb() });
        if (second == duration)
            break;
        const bool start = second % 8 == 0;
        desktop.MouseDown(pair->ScreenX(start ? 55 : 105), pair->ScreenY(55));
        SleepUntil(at + Second / 2);
        desktop.MouseUp();
    }
    // The last presses reach the other side before the traces are read.
    const Nanos pressesEnded = begin + duration * Second;
    SleepUntil(pressesEnded + 2 * Second);
    ASSERT_TRUE(pair->Quarel().Running());
    ASSERT_TRUE(pair->Morvane().Running());

    // The longest tick, and the longest without its clipboard read and write: on a loaded
    // machine the reads wait for the other program's exchange to end.
    struct Longest {
        long Tick = 0, Own = 0;
        int Ticks = 0, Over50ms = 0, OwnOver50ms = 0;
    };
    auto longest = [](const std::vector<TraceLine>& trace) {
        Longest most;
        long clipboard = 0;
        for (const TraceLine& line : trace) {
            if (line.Kind == "clipboard-read-us" || line.Kind == "clipboard-write-us")
                clipboard += std::stol(line.Details);
            if (line.Kind != "timer" || line.Details.rfind("1 ", 0) != 0)
                continue;
            const long us = std::stol(line.Details.substr(2));
            most.Tick = std::max(most.Tick, us);
            ++most.Ticks;
            most.Over50ms += us > 50000;
            most.Own = std::max(most.Own, us - clipboard);
            most.OwnOver50ms += us - clipboard > 50000;
            clipboard = 0;
        }
        return most;
    };
    const std::vector<TraceLine> quarelTrace = ReadTrace(pair->QuarelTrace());
    const std::vector<TraceLine> morvaneTrace = ReadTrace(pair->MorvaneTrace());
    const Longest quarel = longest(quarelTrace);
    const Longest morvane = longest(morvaneTrace);

    // Texts lost: a change of START, STOP or one of the three lamps that one program wrote and
    // the other never showed.
    const Nanos readTo = Now();
    const auto quarelWrites = ExchangeWrites(quarelTrace, pair->RunStarted(), readTo);
    const auto morvaneWrites = ExchangeWrites(morvaneTrace, pair->RunStarted(), readTo);
    const auto sentBefore = [&](std::vector<ExchangeWrite> writes) {
        writes.erase(std::remove_if(writes.begin(), writes.end(),
                         [&](const ExchangeWrite& w) { return w.At > pressesEnded; }),
            writes.end());
        return writes;
    };
    int changes = 0, lost = 0;
    const auto count = [&](const std::vector<int>& ticks) {
        changes += static_cast<int>(ticks.size());
        lost += static_cast<int>(std::count(ticks.begin(), ticks.end(), -1));
    };
    for (const int bit : { 0, 1 })
        count(TicksToFollow(sentBefore(morvaneWrites), quarelWrites, &ExchangeWrite::InputByte0, bit));
    for (const int bit : { 0, 1, 2 })
        count(TicksToFollow(sentBefore(quarelWrites), morvaneWrites, &ExchangeWrite::OutputByte0, bit));

    // Memory after the first minute (caches and pictures made) against the end.
    const Sample& settled
        = *std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.Second >= 60; });
    const Sample& middle = samples[samples.size() / 2];
    const Sample& last = samples.back();
    std::cout << "soak seconds=" << duration << " quarel.rss.kb=" << settled.Quarel << "->" << middle.Quarel
              << "->" << last.Quarel << " morvane.rss.kb=" << settled.Morvane << "->" << middle.Morvane
              << "->" << last.Morvane << " (t=" << settled.Second << "," << middle.Second << ","
              << last.Second << " s)"
              << " quarel.tick.max.us=" << quarel.Tick << " morvane.tick.max.us=" << morvane.Tick
              << " quarel.tick.without.clipboard.max.us=" << quarel.Own
              << " morvane.tick.without.clipboard.max.us=" << morvane.Own
              << " quarel.ticks.over.50ms=" << quarel.Over50ms << "/" << quarel.Ticks
              << " morvane.ticks.over.50ms=" << morvane.Over50ms << "/" << morvane.Ticks
              << " without.clipboard=" << quarel.OwnOver50ms << "," << morvane.OwnOver50ms
              << " bit.changes=" << changes << " texts.lost=" << lost << "\n";
    for (const Sample& s : samples)
        std::cout << "rss t=" << s.Second << " quarel=" << s.Quarel << " morvane=" << s.Morvane << "\n";
    EXPECT_EQ(quarel.OwnOver50ms, 0);
    EXPECT_EQ(morvane.OwnOver50ms, 0);
    EXPECT_GT(changes, duration / 4);
    EXPECT_EQ(lost, 0);
    EXPECT_LE(last.Quarel, settled.Quarel + settled.Quarel / 20);
    EXPECT_LE(last.Morvane, settled.Morvane + settled.Morvane / 20);
}

} // namespace
