/*
 * Checks Morvane from start-up through its main window: how config.cfg is read at start, the
 * splash and about dialogs, the view's scene timer and tool windows, the menus and toolbars taken
 * from the resources, the exit question, toolbar toggles across a restored layout, and the
 * command-line registration switches. Tests queue replies on boxes and scripts on dialogs before
 * the action that shows them, then check State(), Frame() and View(). A restart is morvane.reset()
 * followed by Start. The fixture's clock stays at 0 unless ticks are run, which the splash tests
 * rely on.
 */
#include "MorvaneFixture.h"

#include "morvane/res/MorvaneResources.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/window/CS5ListDlg.h"
#include "morvane/window/InitComServer.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/ToolWindowPlace.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/services/Settings.h"
#include "platform/testing/FrameProbe.h"
#include "platform/testing/InputInjector.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBoxHandler.h"

using namespace morvanetest;
using namespace platform::testing;
using morvane::window::CMainFrame;
namespace Id = morvane::scene::CommandId;
using morvane::window::CMorvaneView;

namespace {

// Answers OK and notes whether the main window was on the screen when the box came up.
struct WatchingBoxes : platform::MessageBoxHandler {
    platform::App& app;
    std::vector<std::string> texts;
    std::vector<bool> frameVisible;
    explicit WatchingBoxes(platform::App& app)
        : app(app)
    {
    }
    int Show(const platform::MessageBoxRequest& request, platform::ModalLoop&) override
    {
        texts.push_back(request.Text);
        // MainFrame is checked for null first, so a box raised before the frame exists records
        // false.
        frameVisible.push_back(app.MainFrame() && app.MainFrame()->IsWindowVisible());
        return platform::IDOK;
    }
};

} // namespace

TEST_F(MorvaneFixture, AFirstStartWithoutConfigSaysSoBeforeTheWindowAndTakesTheDefaults)
{
    WatchingBoxes watching(app);
    // This handler replaces the fixture's boxes so it can see whether the window was visible. It
    // is handed back at the end of the test because watching is a local.
    app.SetMessageBoxHandler(&watching);
    Start();
    ASSERT_EQ(
        watching.texts, (std::vector<std::string> { "No se puede cargar la configuración del programa" }));
    // The missing-config box came up while the main window was not yet visible.
    EXPECT_FALSE(watching.frameVisible[0]);
    // With no config, the defaults are colour 1 and speed 50.
    EXPECT_EQ(State().Settings.BackgroundColour, 1);
    EXPECT_EQ(State().Settings.SceneSpeed, 50);

    // Then the splash at the first paint, and the panes it leaves.
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(State().SplashDoneFlag, 1);
    EXPECT_EQ(Frame().GetPaneCount(), 3);
    EXPECT_EQ(Frame().GetPaneText(0), "Morvane");
    EXPECT_EQ(Frame().GetPaneText(1), "Szerkesztés");
    EXPECT_EQ(Frame().GetPaneText(2), "Stop");
    EXPECT_EQ(Frame().GetWindowText(), "Morvane");
    EXPECT_TRUE(Frame().IsWindowVisible());
    app.SetMessageBoxHandler(&boxes);
}

TEST_F(MorvaneFixture, AConfigWithAnotherHeaderIsRefusedAndAValidOneIsTaken)
{
    // The line starts with a header other than "Morvane", so the whole file is refused with one
    // box and the defaults stay.
    WriteFile(Path("config.cfg"),
        "Quarel 214   2     0     0     0     0     0     0     0     0  10000  10000  10000  "
        "10000     10     10     10     10     10     10     10     10  50");
    Start();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "El archivo de configuración no es valido");
    EXPECT_EQ(boxes.Shown()[0].Caption, "Morvane");
    EXPECT_EQ(State().Settings.SceneSpeed, 50);

    morvane.reset();
    morvane::scene::SettingsGlobals settings;
    settings.BackgroundColour = 4;
    settings.SceneSpeed = 80;
    settings.S7IpAddress = { 192, 168, 0, 10 };
    WriteConfig(settings);
    Start();
    // The box count stays at 1, so the config written by WriteConfig loads without a message and
    // every field comes back.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(State().Settings, settings);
}

TEST_F(MorvaneFixture, TheViewStartsItsSceneTimerAndToolWindows)
{
    StartQuietly();
    morvane::window::CMorvaneView& view = View();
    EXPECT_EQ(view.GetTotalSize(), (platform::Size { 1024, 800 }));
    EXPECT_TRUE(app.Timers().IsRunning(view, CMorvaneView::TimerId));
    EXPECT_EQ(app.Timers().DueTime(view, CMorvaneView::TimerId), 109375); // 100 ms on the system tick
    // All three tool windows exist from the start with these captions and are hidden. Choosing the
    // digital analyser shows only that one.
    const std::pair<platform::Window*, const char*> tools[]
        = { { view.DigitalAnalyzerWnd(), "Digitális jelanalizátor" },
              { view.AnalogAnalyzerWnd(), "Analóg jelanalizátor" }, { view.S5ListWnd(), "S5 PLC program" } };
    for (const auto& [window, caption] : tools) {
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindowText(), caption);
        EXPECT_FALSE(window->IsWindowVisible());
    }
    EXPECT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::DigitalAnalyzer));
    EXPECT_TRUE(view.DigitalAnalyzerWnd()->IsWindowVisible());
    EXPECT_FALSE(view.AnalogAnalyzerWnd()->IsWindowVisible());
}

TEST_F(MorvaneFixture, TheAnalysersAndTheS5ListingOpenOverMorvaneBelowItsToolbars)
{
    StartQuietly();
    morvane::window::CMorvaneView& view = View();
    EXPECT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::DigitalAnalyzer));
    EXPECT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::AnalogAnalyzer));
    // The listing is filled and events are run so the window has been placed before it is
    // measured.
    view.S5ListWnd()->ShowListing({ "OB 1", "BE" });
    app.ProcessEvents();
    // Each tool window must lie wholly inside the frame's work area: intersecting with it changes
    // nothing, and its top is not above the work area's top. A size of {0,0} sets no minimum for
    // the analysers; the S5 listing must be at least S5ListingReadableSize.
    const platform::ToolWindowRoom room = platform::RoomOf(Frame());
    const std::pair<platform::Window*, platform::Size> tools[] {
        { view.DigitalAnalyzerWnd(), { 0, 0 } },
        { view.AnalogAnalyzerWnd(), { 0, 0 } },
        { view.S5ListWnd(), morvane::window::S5ListingReadableSize },
    };
    for (const auto& [window, readable] : tools) {
        const std::optional<platform::Rect> place = platform::ToolWindowPlace(*window);
        ASSERT_TRUE(place) << window->GetWindowText();
        EXPECT_GE(place->top, room.Work.top) << window->GetWindowText();
        EXPECT_EQ(place->Intersected(room.Work), *place) << window->GetWindowText();
        EXPECT_GE(place->Width(), readable.cx) << window->GetWindowText();
        EXPECT_GE(place->Height(), readable.cy) << window->GetWindowText();
    }
}

TEST_F(MorvaneFixture, TheFrameShowsItsMenuToolbarsAndPanesFromTheResources)
{
    StartQuietly();
    EXPECT_EQ(MenuBarTitles(Frame()),
        (std::vector<std::string> { "&Fájl", "&Szerkesztés", "&Rajzolás", "&Üzemmód", "A&nalizátor", "&Nézet",
            "&Segítség", "Névjegy" }));
    // Menu 3 is "&Üzemmód". The "-" entry is a separator item.
    EXPECT_EQ(MenuItemTexts(Frame(), 3),
        (std::vector<std::string> {
            "&Szerkesztés", "&Szimuláció", "&Kapcsolat", "-", "&Indítás", "&Leállítás" }));
    ASSERT_EQ(Frame().GetToolbarCount(), 5);
    // Each of the five toolbars holds exactly the button ids of its resource entry, in the same
    // order, and is visible at start.
    const auto bars = morvane::res::Toolbars();
    for (int bar = 0; bar < 5; ++bar) {
        std::vector<int> ids;
        for (const auto& button : bars[static_cast<std::size_t>(bar)].buttons)
            ids.push_back(button.id);
        EXPECT_EQ(ToolbarButtonIds(Frame(), bar), ids) << bar;
        EXPECT_TRUE(Frame().IsToolbarVisible(bar)) << bar;
    }
    EXPECT_EQ(ToolbarButtonIds(Frame(), 0).size(), 32u); // 23 buttons, 9 gaps
    // Button pictures and tooltips are looked up by toolbar index and command id.
    EXPECT_EQ(ToolbarButtonPicture(Frame(), 1, Id::PlaceToggleSwitch).width, 25);
    EXPECT_EQ(ToolbarButtonPicture(Frame(), 4, 32856).width, 16);
    EXPECT_EQ(ToolbarButtonPicture(Frame(), 4, 32856).height, 15);
    EXPECT_EQ(ToolbarButtonTooltip(Frame(), 1, Id::PlaceKeypad), "Billentyűzet");
    EXPECT_EQ(ToolbarButtonTooltip(Frame(), 0, 32785), "RUN Szimuláció indítása");
}

TEST_F(MorvaneFixture, TheSplashClosesAfterFiveSecondsAndOpensOnlyOnce)
{
    WriteConfig();
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(State().SplashDoneFlag, 1);
        // The splash shows its picture one to one.
        const platform::Image* picture = app.Pictures()->Find(morvane::res::SplashPicture);
        ASSERT_NE(picture, nullptr);
        // The client area is as wide as the picture, and a sample pixel matches the picture, so
        // the picture is drawn unscaled.
        EXPECT_EQ(user.Target().GetClientRect().Width(), 440);
        EXPECT_EQ(user.Target().Surface().Pixel(220, 100), picture->Pixel(220, 100));
        // A repaint of the view meanwhile composes the scene without another splash.
        View().Invalidate(false);
        app.ProcessEvents();
        auto& splash = dynamic_cast<platform::Dialog&>(user.Target());
        // Ticks run one at a time, at most 100, stopping as soon as the splash has ended.
        for (int tick = 0; tick < 100 && !splash.HasEnded(); ++tick)
            user.RunTicks(1);
        EXPECT_TRUE(splash.HasEnded());
        EXPECT_EQ(splash.GetResult(), platform::IDOK);
    });
    Start();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    // The splash closes at the first tick at or after 5 s, so the clock ends between 5 and 5.2
    // seconds.
    EXPECT_GE(clock.NowMicroseconds(), 5'000'000);
    EXPECT_LT(clock.NowMicroseconds(), 5'200'000);
}

TEST_F(MorvaneFixture, AClickOrEnterClosesTheSplashWithOkAndEscWithCancel)
{
    struct Case {
        const char* how;
        std::function<void(DialogDriver&)> act;
        int result;
    };
    InputInjector input;
    const Case cases[] = {
        { "click",
            [&](DialogDriver& user) {
                // Left click at (200,150) inside the splash.
                input.Click(user.Target(), MouseButton::Left, { 200, 150 });
            },
            platform::IDOK },
        { "Enter", [](DialogDriver& user) { user.PressKey(0, platform::VK_RETURN); }, platform::IDOK },
        { "Esc", [](DialogDriver& user) { user.PressKey(0, platform::VK_ESCAPE); }, platform::IDCANCEL },
    };
    for (const Case& c : cases) {
        // Each case starts from no running app, so that Start shows the splash again.
        morvane.reset();
        WriteConfig();
        int result = 0;
        dialogs.Push([&](DialogDriver& user) {
            c.act(user);
            auto& splash = dynamic_cast<platform::Dialog&>(user.Target());
            EXPECT_TRUE(splash.HasEnded()) << c.how;
            result = splash.GetResult();
        });
        Start();
        EXPECT_EQ(result, c.result) << c.how;
        // The splash closed on the input without any tick running.
        EXPECT_EQ(clock.NowMicroseconds(), 0) << c.how;
    }
}

TEST_F(MorvaneFixture, TheAboutBoxOpensFromBothMenusAndCloses)
{
    StartQuietly();
    // Round 0 opens the about box from the menu and round 1 from the button on toolbar 0.
    for (int round = 0; round < 2; ++round) {
        dialogs.Push([](DialogDriver& user) {
            EXPECT_EQ(user.Target().GetDlgItemText(platform::IDOK), "Bezárás");
            user.Click(platform::IDOK);
        });
        if (round == 0)
            ASSERT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::AppAbout));
        else
            ASSERT_TRUE(ClickToolbarButton(Frame(), 0, morvane::scene::CommandId::AppAbout));
    }
    ASSERT_EQ(dialogs.Shown().size(), 3u); // the splash, then the about box twice
    // Entry 1 is the first about box, because entry 0 is the splash.
    EXPECT_EQ(dialogs.Shown()[1], "Morvane  Névjegye");
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

TEST_F(MorvaneFixture, ClosingAsksAfterAnEditAndNoLetsThePlantRunOn)
{
    // Records RunFlag at each view timer tick, which shows whether the scene ran while the
    // question was up.
    struct TickWatch : morvane::window::ViewHooks {
        morvane::scene::MorvaneState* state = nullptr;
        std::vector<int> runFlags;
        void OnTimerTick() override { runFlags.push_back(state->Modes.RunFlag); }
    } watch;
    StartQuietly();
    watch.state = &State();
    View().SetHooks(&watch);
    // The push button counts as an edit, which is what makes closing ask the question.
    AddPushButton();
    State().Modes.RunFlag = 1;

    InputInjector input;
    boxes.Push(platform::IDNO, 1);
    input.CloseBox(Frame());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, CMainFrame::ExitQuestion);
    EXPECT_EQ(boxes.Shown()[0].Buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].Icon, platform::MessageIcon::Stop);
    // Exactly one tick ran while the question was up, and it saw RunFlag 0. After "No", RunFlag is
    // 1 again and the window stays.
    EXPECT_EQ(watch.runFlags, (std::vector<int> { 0 })); // paused while the question is up
    EXPECT_EQ(State().Modes.RunFlag, 1);
    EXPECT_TRUE(Frame().IsWindowVisible());

    boxes.Push(platform::IDYES);
    // "Yes" from the exit menu item hides the frame and stores the bar layout under
    // BarLayoutSection.
    ASSERT_TRUE(ChooseMenuItem(Frame(), morvane::scene::CommandId::AppExit));
    EXPECT_EQ(boxes.Shown().size(), 2u);
    EXPECT_FALSE(Frame().IsWindowVisible());
    // The bar layout went into the settings.
    EXPECT_TRUE(morvane->Settings().LoadBarState(CMainFrame::BarLayoutSection).has_value());
    // The hooks are cleared because watch is a local that goes out of scope.
    View().SetHooks(nullptr);
}

TEST_F(MorvaneFixture, ToolbarTogglesFollowTheirFlagsAlsoAfterARestoredLayout)
{
    StartQuietly();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(ChooseMenuItem(Frame(), Id::ToggleDrawingToolbar));
        // Toolbar 3 is visible at start, so round 0 hides it and round 1 shows it again, and the
        // menu check follows each time.
        EXPECT_EQ(Frame().IsToolbarVisible(3), round == 1);
        EXPECT_EQ(IsMenuItemChecked(Frame(), Id::ToggleDrawingToolbar), round == 1);
    }
    // A layout that hides the complex-objects bar comes back hidden, but its item is checked.
    Frame().ShowToolbar(2, false);
    Frame().OnDestroy();
    morvane.reset();
    StartQuietly();
    EXPECT_FALSE(Frame().IsToolbarVisible(2));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), Id::ToggleObjectsToolbar));
    // The first toggle clears the flag and leaves the bar hidden; the second sets the flag and
    // shows the bar.
    ASSERT_TRUE(ChooseMenuItem(Frame(), Id::ToggleObjectsToolbar));
    EXPECT_FALSE(Frame().IsToolbarVisible(2));
    EXPECT_FALSE(IsMenuItemChecked(Frame(), Id::ToggleObjectsToolbar));
    ASSERT_TRUE(ChooseMenuItem(Frame(), Id::ToggleObjectsToolbar));
    EXPECT_TRUE(Frame().IsToolbarVisible(2));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), Id::ToggleObjectsToolbar));
}

TEST(Registration, TheSwitchWordFollowsADashOrSlashAndEndsTheLine)
{
    using morvane::window::FindRegistrationSwitch;
    using morvane::window::RegistrationSwitch;
    struct Case {
        const char* line;
        RegistrationSwitch expected;
    };
    // The switch must follow '-' or '/', is matched without regard to case, and must be the last
    // word. A dash inside an earlier word does not stop a later switch from being found. A
    // trailing word, a missing prefix or another switch gives None.
    for (const Case c : { Case { "-RegServer", RegistrationSwitch::Register },
             Case { "/regserver", RegistrationSwitch::Register },
             Case { "-UNREGSERVER", RegistrationSwitch::Unregister },
             Case { "scene.sim /UnregServer", RegistrationSwitch::Unregister },
             Case { "a-b -RegServer", RegistrationSwitch::Register },
             Case { "-RegServer extra", RegistrationSwitch::None },
             Case { "RegServer", RegistrationSwitch::None }, Case { "-Embedding", RegistrationSwitch::None },
             Case { "/Automation", RegistrationSwitch::None }, Case { "", RegistrationSwitch::None },
             Case { "-", RegistrationSwitch::None } })
        EXPECT_EQ(FindRegistrationSwitch(c.line), c.expected) << c.line;
    // FindOneOf gives the index of the first character that is in the set, here '/' at 3, or npos
    // when none is.
    EXPECT_EQ(morvane::window::FindOneOf("ab/c", "-/"), 3u);
    EXPECT_EQ(morvane::window::FindOneOf("abc", "-/"), std::string_view::npos);
}

TEST_F(MorvaneFixture, RegServerAndUnregServerChangeTheSettingsAndMakeNoWindow)
{
    // Each line runs in its own CMorvaneApp, and InitInstance returns false without making a
    // frame.
    for (const char* line : { "-RegServer", "/unregserver" }) {
        morvane::window::CMorvaneApp registering(
            app, morvane::window::MorvaneOptions { Folder(), SettingsFolder() });
        EXPECT_FALSE(registering.InitInstance(line));
        EXPECT_EQ(registering.Frame(), nullptr);
        EXPECT_EQ(app.MainFrame(), nullptr);
        const platform::Settings written("Morvane", SettingsFolder());
        // line[1] is 'R' only for "-RegServer". Registering records the program name and AppId;
        // "/unregserver" leaves both empty.
        EXPECT_EQ(written.AppIdProgramName(morvane::res::AppIdGuid), line[1] == 'R' ? "Morvane" : "") << line;
        EXPECT_EQ(written.AppIdOfExecutable("Morvane.EXE"),
            line[1] == 'R' ? std::string(morvane::res::AppIdGuid) : std::string())
            << line;
    }
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(dialogs.Shown().empty());
    // An embedded start shows the window like any other.
    WriteConfig();
    // An "-Embedding" start goes through the normal start-up and shows the frame.
    Start("-Embedding");
    EXPECT_TRUE(Frame().IsWindowVisible());
}
