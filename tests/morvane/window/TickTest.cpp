// Timer 1's tick as the running program gives it: re-armed from the speed, the exchange text
// with Quarel in simulation mode, the S5 program's scan, and no tick inside another.
#include "MorvaneFixture.h"
#include "exchange/IoExchangeText.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SceneEdits.h"
#include "platform/testing/FrameProbe.h"
#include "platform/timers/TimerScheduler.h"

#include <functional>

namespace {

using namespace morvanetest;
namespace Id = morvane::scene::CommandId;
using morvane::window::CMorvaneView;

class TickTest : public MorvaneFixture {
protected:
    // Moves the clock to timer 1's next tick and runs it; gives the period it re-armed with.
    std::int64_t Tick()
    {
        const std::int64_t due = *app.Timers().DueTime(View(), CMorvaneView::TimerId);
        clock.AdvanceTo(due);
        app.Timers().DispatchDue();
        return *app.Timers().DueTime(View(), CMorvaneView::TimerId) - due;
    }
    void Command(int id) { ASSERT_TRUE(Frame().OnCommand(id)); }
    platform::Clipboard& Clipboard() { return morvane->Clipboard(); }
    std::string Text() { return Clipboard().ReadText().value_or(""); }
    // Quarel's exchange on the clipboard: it reads Morvane's text and writes its own, whose
    // input bytes are those it took.
    void QuarelReads()
    {
        exchange::IoImage quarel;
        if (const auto morvaneText = exchange::ReadMorvaneText(Text()))
            quarel.InputBytes = morvaneText->InputBytes;
        Clipboard().WriteText(exchange::WriteQuarelText(quarel));
    }
    // What Morvane's text on the clipboard sends as IB0.
    int SentIb0() { return exchange::ReadMorvaneText(Text())->InputBytes[0]; }
    morvane::scene::PlantIo& Io() { return State().Io; }

    // Simulation and RUN with a push button on I0.0, Quarel exchanging.
    void RunWithPushButtonAndQuarel()
    {
        StartQuietly();
        AddPushButton();
        Command(Id::ModeSimulation);
        Command(Id::Run);
        Tick();
        QuarelReads();
        Tick();
    }
    // Three START clicks, then ticks with `quarel` before each: the press is sent until two
    // seconds after the first click, then the button as it is.
    void ThreeClicksSentForTwoSeconds(const std::function<void()>& quarel)
    {
        const std::int64_t clicked = clock.NowMicroseconds();
        for (int i = 0; i < 3; ++i)
            ClickPushButton();
        quarel();
        Tick();
        while (clock.NowMicroseconds() - clicked < 2000000) {
            EXPECT_EQ(SentIb0(), 1);
            quarel();
            Tick();
        }
        EXPECT_EQ(SentIb0(), 0);
    }
    // Quarel reads again: nothing of the clicks before comes.
    void NothingComesOnceQuarelReads()
    {
        for (int tick = 0; tick < 10; ++tick) {
            QuarelReads();
            Tick();
            EXPECT_EQ(SentIb0(), 0) << tick;
        }
    }
};

TEST_F(TickTest, TheTickReArmsItselfFromTheSpeed)
{
    StartQuietly();
    // Periods round up to the 15.625 ms system tick.
    const struct {
        int speed;
        std::int64_t period;
    } cases[] = { { 50, 109375 }, { 1, 203125 }, { 99, 15625 }, { 100, 15625 }, { -5, 218750 } };
    for (const auto& c : cases) {
        State().Settings.SceneSpeed = c.speed;
        EXPECT_EQ(Tick(), c.period) << c.speed;
    }
}

TEST_F(TickTest, TicksAreNoEdit)
{
    StartQuietly();
    AddPushButton();
    morvane::scene::SceneSaved(State());
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_EQ(State().Modes.ModifiedFlag, 0);
}

TEST_F(TickTest, EveryRunStartsFromTheInputsItsElementsSet)
{
    StartQuietly();
    // STOP, normally closed, on I0.1; a switch on I0.2.
    AddPushButton();
    morvane::scene::ElementTable& t = State().Elements;
    t.Bit.Set(0, 1);
    t.Option.Set(0, 1);
    AddPushButton();
    t.Type.Set(1, morvane::scene::ElementType::ToggleSwitch);
    t.Bit.Set(1, 2);
    t.X1.Set(1, 100);
    t.X2.Set(1, 140);
    Command(Id::ModeSimulation);
    Command(Id::Run);
    View().OnLButtonDown(0, { 120, 60 });
    View().OnLButtonUp(0, { 120, 60 });
    Io().AnalogInputWords.Set(0, 14742); // as a tank's level sends it
    Tick();
    ASSERT_EQ(SentIb0(), 6);
    ASSERT_EQ(exchange::ReadMorvaneText(Text())->AnalogInputs[0], 14742);

    // Edit, the STOP removed and the switch moved to I0.3: nothing of the run before is sent.
    Command(Id::ModeEdit);
    t.Deleted.Set(0, 1);
    t.Bit.Set(1, 3);
    Command(Id::ModeSimulation);
    Tick();
    EXPECT_EQ(SentIb0(), 0);
    EXPECT_EQ(exchange::ReadMorvaneText(Text())->AnalogInputs[0], 0);
    Command(Id::Run);
    Tick();
    EXPECT_EQ(SentIb0(), 0);
    EXPECT_EQ(exchange::ReadMorvaneText(Text())->AnalogInputs[0], 0);
}

TEST_F(TickTest, ANewOrOpenedSceneStartsWithNoInputSet)
{
    const std::string oneSwitch = Path("switch.sim");
    // A switch on I0.2.
    WriteFile(oneSwitch, "Morvane*  1* 50*0*1#S*100*40*140*80*0*0*0*2*0*0*0*0*0*0*0*0*0*0###*0*0*$$$");
    for (const bool open : { false, true }) {
        SCOPED_TRACE(open ? "Open" : "New");
        morvane.reset();
        StartQuietly();
        // The conveyor line's STOP, normally closed on I0.1, sent in a run left by Edit.
        AddPushButton();
        State().Elements.Bit.Set(0, 1);
        State().Elements.Option.Set(0, 1);
        Command(Id::ModeSimulation);
        Command(Id::Run);
        Io().AnalogInputWords.Set(2, 300);
        Tick();
        ASSERT_EQ(SentIb0(), 2);
        Command(Id::ModeEdit);

        if (open) {
            boxes.Push(platform::IDNO);
            files.PushFile(oneSwitch);
            Command(Id::FileOpen);
            ASSERT_EQ(State().Elements.ElementCount, 1);
        } else {
            boxes.Push(platform::IDYES);
            Command(Id::FileNew);
        }
        morvane::scene::PlantIo none;
        EXPECT_EQ(Io().InputBitImage, none.InputBitImage);
        EXPECT_EQ(Io().InputByteImage, none.InputByteImage);
        EXPECT_EQ(Io().AnalogInputWords, none.AnalogInputWords);
    }
}

TEST_F(TickTest, InRunTheTextOfQuarelDrivesTheOutputsAndMorvanesOwnTextCarriesTheInputs)
{
    StartQuietly();
    Command(Id::ModeSimulation);
    Command(Id::Run);
    exchange::IoImage quarel;
    quarel.OutputBytes[0] = 5;
    quarel.OutputBytes[1] = -1; // all eight bits
    quarel.AnalogOutputs[0] = 500;
    quarel.InputBytes[0] = 77; // Quarel's copy of the inputs is not taken
    quarel.AnalogInputs[1] = 1234;
    Clipboard().WriteText(exchange::WriteQuarelText(quarel));
    Io().InputBitImage.Set(2, 0, 1);
    Io().InputBitImage.Set(2, 7, 1);
    Io().InputBitImage.Set(2, 3, 2); // only a 1 counts
    Io().AnalogInputWords.Set(4, 321);
    Tick();

    EXPECT_EQ(Io().OutputByteImage.Get(0), 5);
    EXPECT_EQ(Io().OutputBitImage.Get(0, 0), 1);
    EXPECT_EQ(Io().OutputBitImage.Get(0, 1), 0);
    EXPECT_EQ(Io().OutputBitImage.Get(0, 2), 1);
    EXPECT_EQ(Io().OutputBitImage.Pack(1), 0xFF);
    EXPECT_EQ(Io().AnalogOutputWords.Get(0), 500);
    EXPECT_EQ(Io().AnalogInputWords.Get(2), 0);
    const std::string text = Text();
    ASSERT_EQ(text.size(), 261u);
    const auto fields = exchange::ReadMorvaneText(text);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->InputBytes[0], 0);
    EXPECT_EQ(fields->InputBytes[2], 129);
    EXPECT_EQ(fields->AnalogInputs[2], 321);
    EXPECT_EQ(fields->RunRequest, true);
    EXPECT_EQ(exchange::ReadField(text, exchange::OutputByteColumn(0), 3), 5); // its own copy

    // A text that is not an exchange text is read as none and replaced.
    Clipboard().WriteText("E/X the user's own copy");
    Tick();
    EXPECT_EQ(Io().OutputByteImage.Get(0), 5);
    EXPECT_EQ(Text().substr(0, 3), "E/S");

    // In STOP the peer is not read, and the text says STOP.
    Command(Id::Stop);
    quarel.OutputBytes[0] = 9;
    Clipboard().WriteText(exchange::WriteQuarelText(quarel));
    Tick();
    EXPECT_EQ(Io().OutputByteImage.Get(0), 0);
    EXPECT_EQ(exchange::ReadMorvaneText(Text())->RunRequest, false);

    // Edit mode exchanges nothing.
    Command(Id::ModeEdit);
    Clipboard().WriteText("mine");
    Tick();
    EXPECT_EQ(Text(), "mine");
}

TEST_F(TickTest, AnImportedS5ProgramRunsOneScanPerTickInsteadOfTheExchange)
{
    StartQuietly();
    // U E32.0, = A32.0, BE: the scene's I0.0 reaches its Q0.0 one tick later.
    WriteFile(Path("pb1.s5d"), std::string("\x70\x70\x04\x01\0\0\0\0\0\0\xC0\x20\xD8\xA0\x65\0", 16));
    files.PushFile(Path("pb1.s5d"));
    ASSERT_TRUE(platform::testing::ChooseMenuItem(Frame(), Id::ImportS5));
    Command(Id::ModeSimulation);
    EXPECT_EQ(Frame().GetPaneText(1), "Szimuláció S5");
    Clipboard().WriteText("the user's own copy");
    Tick();
    EXPECT_EQ(Text(), "the user's own copy"); // left alone, in STOP too

    Command(Id::Run);
    Io().InputBitImage.Set(0, 0, 1);
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Get(32, 0), 1);
    EXPECT_EQ(Io().OutputBitImage.Get(0, 0), 0);
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Get(0, 0), 1);
    Io().InputBitImage.Set(0, 0, 0);
    Tick();
    Tick();
    EXPECT_EQ(Io().OutputBitImage.Get(0, 0), 0);
    EXPECT_EQ(Text(), "the user's own copy");
}

TEST_F(TickTest, AClickShorterThanATickIsSentByTheNextTickOnceAndReleasedByTheOneAfter)
{
    StartQuietly();
    // A push button on I0.0; the S5 program U E32.0 / = A32.0 sees the scene's I0.0 as E32.0.
    AddPushButton();
    WriteFile(Path("pb1.s5d"), std::string("\x70\x70\x04\x01\0\0\0\0\0\0\xC0\x20\xD8\xA0\x65\0", 16));
    // The handlers themselves: two presses in a row would make a double-click.
    const auto press = [&] { View().OnLButtonDown(0, { 60, 60 }); };
    const auto release = [&] { View().OnLButtonUp(0, { 60, 60 }); };
    const auto seenByS5 = [&] { return Io().OutputBitImage.Get(32, 0); };

    Command(Id::ModeSimulation);
    Command(Id::Run);
    for (const bool s5 : { false, true }) {
        SCOPED_TRACE(s5 ? "S5 program" : "clipboard text");
        if (s5) {
            Command(Id::ModeEdit);
            files.PushFile(Path("pb1.s5d"));
            ASSERT_TRUE(platform::testing::ChooseMenuItem(Frame(), Id::ImportS5));
            Command(Id::ModeSimulation);
            Command(Id::Run);
        }
        const auto sent = [&] { return s5 ? seenByS5() : SentIb0(); };
        // Quarel reads every text before the next tick.
        const auto Tick = [&] {
            if (!s5)
                QuarelReads();
            TickTest::Tick();
        };
        Tick();
        ASSERT_EQ(sent(), 0);
        ClickPushButton();
        EXPECT_EQ(Io().InputBitImage.Get(0, 0), 1) << "held back until a tick has sent it";
        Tick();
        EXPECT_EQ(sent(), 1) << "the tick after the click sends the press";
        Tick();
        EXPECT_EQ(Io().InputBitImage.Get(0, 0), 0);
        EXPECT_EQ(sent(), 0) << "and the next one the release";

        // A press held across a tick is released at once.
        press();
        Tick();
        EXPECT_EQ(sent(), 1);
        release();
        EXPECT_EQ(Io().InputBitImage.Get(0, 0), 0);
        Tick();
        EXPECT_EQ(sent(), 0);

        // Two clicks before a tick: the first press goes, then its release (after which Quarel
        // gets the second click; an S5 scan sees both as one press).
        ClickPushButton();
        ClickPushButton();
        Tick();
        EXPECT_EQ(sent(), 1);
        Tick();
        EXPECT_EQ(sent(), 0);
    }
}

TEST_F(TickTest, EveryPressAndReleaseStaysInTheTextInTurnUntilQuarelsTextShowsItWasRead)
{
    StartQuietly();
    AddPushButton();
    // Another push button, on I0.1, right of the first.
    morvane::scene::ElementTable& table = State().Elements;
    const int other = table.ElementCount;
    AddPushButton();
    table.X1.Set(other, 100);
    table.X2.Set(other, 140);
    table.Bit.Set(other, 1);
    Command(Id::ModeSimulation);
    Command(Id::Run);
    Tick();
    QuarelReads();
    // Before each tick: the mouse, Quarel reading (or not), or a command; then IB0 as sent.
    enum Before { Click, ClickOther, Press, Release, QuarelRead, StaleQuarelText, Nothing, Stop, Run };
    const struct {
        std::vector<Before> before;
        int sent;
        const char* why;
    } ticks[] = {
        { { Click }, 1, "the press" },
        { { Nothing }, 1, "kept while Quarel has not read it" },
        { { StaleQuarelText }, 1, "kept while Quarel's text shows an older read" },
        { { QuarelRead }, 0, "the release, once Quarel's text shows the press" },
        { { Nothing }, 0, "the release stays too" },
        { { QuarelRead, Click, Click }, 1, "two clicks: the first press" },
        { { QuarelRead }, 0, "its release" },
        { { QuarelRead }, 1, "the second press" },
        { { Nothing }, 1, "" },
        { { QuarelRead }, 0, "its release" },
        { { QuarelRead, Press }, 1, "a press held" },
        { { QuarelRead }, 1, "is held as long as the mouse" },
        { { Release }, 0, "and released at once: Quarel has taken the press" },
        { { Click }, 0, "a press waits for Quarel to read the release before it" },
        { { QuarelRead }, 1, "" },
        { { Stop }, 0, "STOP ends what was held" },
        { { Run }, 0, "and RUN does not bring it back" },
        { { QuarelRead, Click, ClickOther }, 1, "two buttons clicked in turn: the first press" },
        { { QuarelRead }, 2, "its release with the other's press, never both pressed at once" },
        { { QuarelRead }, 0, "and the other's release" },
    };
    for (const auto& t : ticks) {
        for (const Before b : t.before) {
            switch (b) {
            case Click:
                ClickPushButton();
                break;
            case ClickOther:
                View().OnLButtonDown(0, { 120, 60 });
                View().OnLButtonUp(0, { 120, 60 });
                break;
            case Press:
                View().OnLButtonDown(0, { 60, 60 });
                break;
            case Release:
                View().OnLButtonUp(0, { 60, 60 });
                break;
            case QuarelRead:
                QuarelReads();
                break;
            case StaleQuarelText:
                Clipboard().WriteText(exchange::WriteQuarelText({}));
                break;
            case Nothing:
                break;
            case Stop:
                Command(Id::Stop);
                break;
            case Run:
                Command(Id::Run);
                break;
            }
        }
        Tick();
        EXPECT_EQ(SentIb0(), t.sent) << t.why;
    }
}

TEST_F(TickTest, ClicksQuarelDoesNotAnswerForTwoSecondsAreDroppedAndNeverSentLater)
{
    RunWithPushButtonAndQuarel();
    // Quarel's exchange ends: Morvane's own text stays on the clipboard.
    ThreeClicksSentForTwoSeconds([] {});
    // A click while it does not answer is not held: it is in the text only the one tick the
    // button stays down in the scene.
    ClickPushButton();
    Tick();
    EXPECT_EQ(SentIb0(), 1);
    for (int tick = 0; tick < 3; ++tick) {
        Tick();
        EXPECT_EQ(SentIb0(), 0);
    }
    NothingComesOnceQuarelReads();
    // A click from now on is held again.
    ClickPushButton();
    QuarelReads();
    Tick();
    EXPECT_EQ(SentIb0(), 1);
    Tick();
    EXPECT_EQ(SentIb0(), 1) << "held until Quarel's text shows it";
}

TEST_F(TickTest, ClicksQuarelDoesNotReadWithinTwoSecondsAreDroppedThoughItAnswers)
{
    RunWithPushButtonAndQuarel();
    // Quarel only exports: its text goes on showing the inputs its program last read, the
    // button at rest.
    ThreeClicksSentForTwoSeconds([this] { Clipboard().WriteText(exchange::WriteQuarelText({})); });
    NothingComesOnceQuarelReads();
}

TEST_F(TickTest, ATickThatComesWhileABoxOfATickIsUpIsSkipped)
{
    struct BoxInTick : morvane::window::ViewHooks {
        platform::App* app = nullptr;
        int entered = 0;
        void OnTimerTick() override
        {
            if (++entered == 1)
                app->MessageBox("inside the tick");
        }
    } hooks;
    StartQuietly();
    hooks.app = &app;
    View().SetHooks(&hooks);
    boxes.Push(platform::IDOK, 3); // three ticks fall due while the box is up
    Tick();
    EXPECT_EQ(hooks.entered, 1);
    Tick();
    EXPECT_EQ(hooks.entered, 2);
    View().SetHooks(nullptr);
}

} // namespace
