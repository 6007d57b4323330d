// Quarel's start: frame, menu, toolbar, panes, the splash of the first paint and the start-up
// configuration; its tool windows and about box; and the two ways of closing it.
#include "AppFixture.h"

#include "platform/testing/ActiveWindow.h"
#include "platform/timers/TimerScheduler.h"
#include "quarel/files/ConfigurationLine.h"
#include "support/FileWriteFailures.h"

#include <array>

using namespace quareltest;

namespace {

class StartTest : public QuarelFixture {
protected:
    // The five tool windows with the View command of each.
    std::array<std::pair<int, platform::Window*>, 5> ToolWindows()
    {
        return { {
            { ID_VIEW_PROGRAM_AWL, View().ProgramListing() },
            { ID_VIEW_PROGRAM_KOP, View().LadderWindow() },
            { ID_VIEW_DATA, View().DataListing() },
            { ID_VIEW_STATE_TABLE, View().StateTableWindow() },
            { ID_VIEW_TD200, View().Td200Window() },
        } };
    }
};

} // namespace

TEST_F(StartTest, StartsWithMenuToolbarFourPanesAndStopChecked)
{
    Start();
    EXPECT_EQ(Frame().GetWindowText(), " - Quarel");
    EXPECT_EQ(MenuBarTitles(Frame()),
        (std::vector<std::string> { "&Program", "V&iew", "&Configuration", "&PLC", "&View/Hide", "&Help" }));
    EXPECT_EQ(MenuItemTexts(Frame(), 0),
        (std::vector<std::string> { "&Delete Program\tCtrl+N", "&Load Program...\tCtrl+A", "-",
            "Paste Program (&OB1)", "Paste Data (&DB1)", "-", "&Save configuration", "Load &configuration",
            "-", "&Exit" }));
    EXPECT_EQ(MenuItemTexts(Frame(), 3),
        (std::vector<std::string> { "&RUN", "&STOP", "&Execute Cycles", "-", "&Deselect All", "-",
            "E&xport Input/Output", "&Interchange Input/Output" }));

    const std::vector<int> buttons = ToolbarButtonIds(Frame(), 0);
    EXPECT_EQ(buttons,
        (std::vector<int> { 32809, 32810, 0, 32811, 32812, 0, 32813, 32814, 0, 32815, 32816, 0, 32817, 32818,
            32819, 0, 32825, 32820, 0, 32827, 32828, 32829, 32830, 32795, 0, 32821, 32822, 0, 32823 }));
    for (int id : buttons) {
        if (id == 0)
            continue;
        EXPECT_EQ(ToolbarButtonPicture(Frame(), 0, id).width, 21) << id;
        EXPECT_EQ(ToolbarButtonPicture(Frame(), 0, id).height, 19) << id;
    }
    EXPECT_EQ(ToolbarButtonTooltip(Frame(), 0, ID_TB_LOAD_PROGRAM), "Load PLC");
    EXPECT_EQ(ToolbarButtonTooltip(Frame(), 0, ID_STATUS_WRITE_ALL), ""); // its string has no line break

    ASSERT_EQ(Frame().GetPaneCount(), 4);
    EXPECT_EQ(Frame().GetPaneText(0), "S7-200");
    EXPECT_EQ(Frame().GetPaneText(2), "0");
    EXPECT_EQ(Frame().GetPaneText(3), "00:00:00");
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_STOP));
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_PLC_RUN));

    // The view's start state and its timer 1, which never stops.
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Quarel().CpuAddress, 2);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 0);
    EXPECT_EQ(Plc().Memory.Cell(quarel::engine::Area::SM, 0), 1);
    EXPECT_TRUE(app.Timers().IsRunning(View(), 1));
    EXPECT_EQ(Plc().CpuClock.Get(3), 10); // from the PC's clock

    // The five tool windows exist, hidden.
    for (platform::Window* w : { static_cast<platform::Window*>(View().ProgramListing()),
             static_cast<platform::Window*>(View().LadderWindow()),
             static_cast<platform::Window*>(View().DataListing()), View().StateTableWindow(),
             View().Td200Window() }) {
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->IsWindowVisible());
    }
    EXPECT_EQ(View().ProgramListing()->GetWindowText(), "Program (OB1)");
    EXPECT_EQ(View().LadderWindow()->GetWindowText(), "KOP");
    EXPECT_EQ(View().DataListing()->GetWindowText(), "Data (DB1)");
    EXPECT_EQ(View().StateTableWindow()->GetWindowText(), "State Table");
    EXPECT_EQ(View().Td200Window()->GetWindowText(), "TD200");

    // The splash was the only dialog, closed by the click.
    EXPECT_EQ(dialogs.Shown(), (std::vector<std::string> { "" }));
    EXPECT_EQ(Quarel().SplashDismissedFlag, 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartTest, TheSplashClosesAfterFiveSecondsButNotOnEnter)
{
    std::int64_t closedAt = 0;
    dialogs.Push([&](DialogDriver& user) {
        user.PressKey(0, platform::VK_RETURN); // presses the invisible button, which does nothing
        user.RunTicks(300);
        EXPECT_FALSE(DialogOf(user).HasEnded());
        while (!DialogOf(user).HasEnded() && clock.NowMicroseconds() < 6'000'000)
            user.RunTicks(1);
        closedAt = clock.NowMicroseconds();
    });
    StartWithSplash();
    EXPECT_EQ(closedAt, 5'000'000);
    EXPECT_EQ(Quarel().SplashDismissedFlag, 1);
    // The scan timer ticked all along.
    EXPECT_EQ(Frame().GetPaneText(1), "STOP");
}

TEST_F(StartTest, EscClosesTheSplashWithoutDismissingItAndASecondSplashClosesAtOnce)
{
    dialogs.Push([&](DialogDriver& user) {
        // A repaint while the splash is up runs the first paint again: its splash closes at once.
        View().Invalidate(true);
        app.ProcessEvents();
        EXPECT_EQ(Quarel().FirstPaintFlag, 1);
        EXPECT_FALSE(DialogOf(user).HasEnded());
        user.PressKey(0, platform::VK_ESCAPE);
        EXPECT_TRUE(DialogOf(user).HasEnded());
    });
    StartWithSplash();
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(Quarel().SplashShownFlag, 1);
    EXPECT_EQ(Quarel().SplashDismissedFlag, 0);
}

TEST_F(StartTest, TheFirstPaintReadsConfigCfgButNotAnotherProgramsLine)
{
    quarel::files::SimulatorConfiguration saved;
    saved.CpuType = 226;
    saved.CpuAddress = 5;
    saved.ModuleSlots[0] = 21;
    saved.SimulationSpeed = 80;
    WriteFile("config.cfg", quarel::files::ConfigurationLine::Format(saved));
    Start();
    EXPECT_EQ(Plc().CpuType, 226);
    EXPECT_EQ(Quarel().CpuAddress, 5);
    EXPECT_EQ(Quarel().ModuleSlots.Get(0), 21);
    EXPECT_EQ(Plc().SimulationSpeed, 80);
    EXPECT_EQ(Plc().CpuFamilyLevel, 3); // the first full paint
}

TEST_F(StartTest, AMorvaneConfigCfgKeepsTheDefaultsSilently)
{
    WriteFile(
        "config.cfg", "Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*192*168*  0*  1*192*168*  0*  2$$$");
    Start();
    EXPECT_EQ(Plc().CpuType, 214);
    EXPECT_EQ(Quarel().CpuAddress, 2);
    EXPECT_EQ(Plc().SimulationSpeed, 50);
    EXPECT_EQ(Quarel().ConfigurationText[0], 'M');
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartTest, ToolWindowsShowWithTheirMarksAndTheCloseBoxHidesThem)
{
    Start();
    struct Case {
        int command;
        int mark;
        platform::Window* window;
    };
    const Case cases[] = {
        { ID_VIEW_PROGRAM_AWL, ID_VIEW_PROGRAM_AWL, View().ProgramListing() },
        { ID_TB_VIEW_PROGRAM_AWL, ID_VIEW_PROGRAM_AWL, View().ProgramListing() },
        { ID_VIEW_PROGRAM_KOP, ID_VIEW_PROGRAM_KOP, View().LadderWindow() },
        { ID_TB_VIEW_PROGRAM_KOP, ID_VIEW_PROGRAM_KOP, View().LadderWindow() },
        { ID_VIEW_DATA, ID_VIEW_DATA, View().DataListing() },
        { ID_TB_VIEW_DATA, ID_VIEW_DATA, View().DataListing() },
        { ID_VIEW_STATE_TABLE, ID_VIEW_STATE_TABLE, View().StateTableWindow() },
        { ID_TB_VIEW_STATE_TABLE, ID_VIEW_STATE_TABLE, View().StateTableWindow() },
        { ID_VIEW_TD200, ID_VIEW_TD200, View().Td200Window() },
        { ID_TB_VIEW_TD200, ID_VIEW_TD200, View().Td200Window() },
    };
    InputInjector input;
    for (const Case& c : cases) {
        ASSERT_TRUE(Frame().SendCommand(c.command)) << c.command;
        app.ProcessEvents();
        EXPECT_TRUE(c.window->IsWindowVisible()) << c.command;
        EXPECT_TRUE(IsMenuItemChecked(Frame(), c.mark)) << c.command;
        input.CloseBox(*c.window);
        EXPECT_FALSE(c.window->IsWindowVisible()) << c.command;
        EXPECT_FALSE(IsMenuItemChecked(Frame(), c.mark)) << c.command;
    }
    // The same objects throughout.
    EXPECT_EQ(View().LadderWindow(), cases[2].window);
}

// A tool window hidden from the keyboard loses its tick as a closed one does: the View items
// show what is open, whichever key hid it.
TEST_F(StartTest, AToolWindowHiddenByAKeyLosesItsTick)
{
    Start();
    const auto windows = ToolWindows();
    InputInjector input;
    for (const auto& [command, window] : windows) {
        for (const unsigned key : { platform::VK_ESCAPE, platform::VK_RETURN }) {
            const bool escape = key == platform::VK_ESCAPE;
            SCOPED_TRACE(std::to_string(command) + (escape ? " Escape" : " Enter"));
            ASSERT_TRUE(Choose(command));
            app.ProcessEvents();
            ASSERT_TRUE(IsMenuItemChecked(Frame(), command));
            input.KeyDown(*window, key, 0, escape ? "\x1b" : "\r");
            input.KeyUp(*window, key, 0);
            if (escape) {
                EXPECT_FALSE(window->IsWindowVisible());
            }
            EXPECT_EQ(IsMenuItemChecked(Frame(), command), window->IsWindowVisible());
        }
    }
}

TEST_F(StartTest, AViewCommandBringsItsToolWindowToTheFrontWhenItIsOpenAlready)
{
    Start();
    const auto windows = ToolWindows();
    for (const auto& [command, window] : windows)
        ASSERT_TRUE(Choose(command)) << command;
    app.ProcessEvents();
    // All five open, the TD 200 in front: each command in turn brings its own forward.
    for (const auto& [command, window] : windows) {
        ASSERT_TRUE(Choose(command)) << command;
        app.ProcessEvents();
        EXPECT_TRUE(IsActiveWindow(*window)) << command;
        EXPECT_TRUE(IsMenuItemChecked(Frame(), command)) << command;
    }
}

TEST_F(StartTest, TheListingsShowTheLinesBeforeTheirEndRowsAndKeepThemWhileNothingIsLoaded)
{
    Start();
    Choose(ID_VIEW_PROGRAM_AWL);
    EXPECT_EQ(View().ProgramListing()->List().GetCount(), 0);

    PasteProgram(AlwaysOn);
    platform::Control list = View().ProgramListing()->List();
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetItemText(1), "LD     SM0.0");
    EXPECT_EQ(list.GetItemText(3), "MEND");

    PasteData("VB0\t1\r\nVB1\t2\r\n");
    Choose(ID_VIEW_DATA);
    platform::Control data = View().DataListing()->List();
    ASSERT_EQ(data.GetCount(), 2);
    EXPECT_EQ(data.GetItemText(0), "VB0\t1");
    EXPECT_EQ(Plc().Memory.Cell(quarel::engine::Area::V, 1), 2);
}

TEST_F(StartTest, TheAboutBoxNamesNoWebAddress)
{
    Start();
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(user.Target().GetWindowText(), "About Quarel");
        EXPECT_FALSE(user.Target().GetDlgItem(1114)); // no web button
        for (const platform::ControlTemplate& control : DialogOf(user).GetTemplate().controls) {
            EXPECT_EQ(control.text.find("WEB"), std::string::npos) << control.text;
            for (const char* address : { "http", "www", ".org", ".com" })
                EXPECT_EQ(control.text.find(address), std::string::npos) << control.text;
        }
        user.Click(IDOK);
        EXPECT_TRUE(DialogOf(user).HasEnded());
    });
    EXPECT_TRUE(Choose(ID_HELP_ABOUT));
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

TEST_F(StartTest, TheCloseBoxAsksWhileSomethingIsLoadedAndNeverWritesConfigCfg)
{
    Start();
    InputInjector input;
    PasteData("VB0\t1\r\n");
    boxes.Push(IDNO);
    input.CloseBox(Frame());
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_EQ(
        boxes.Shown().back().Text, "Program or data is still in PLC memory\nDo you still want to exit?");
    EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Stop);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);

    boxes.Push(IDYES);
    input.CloseBox(Frame());
    EXPECT_FALSE(Frame().IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(folder / "config.cfg"));
}

TEST_F(StartTest, TheCloseBoxClosesAtOnceWithNothingLoaded)
{
    Start();
    InputInjector().CloseBox(Frame());
    EXPECT_FALSE(Frame().IsWindowVisible());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartTest, ExitWritesConfigCfgAfterItsQuestion)
{
    Start();
    PasteProgram(AlwaysOn);
    const std::size_t before = boxes.Shown().size();
    boxes.Push(IDNO);
    EXPECT_TRUE(Choose(ID_APP_EXIT));
    EXPECT_EQ(boxes.Shown().size(), before + 1);
    EXPECT_TRUE(Frame().IsWindowVisible());
    EXPECT_FALSE(std::filesystem::exists(folder / "config.cfg"));

    Plc().CpuType = 224;
    boxes.Push(IDYES);
    EXPECT_TRUE(Choose(ID_APP_EXIT));
    EXPECT_FALSE(Frame().IsWindowVisible());
    quarel::files::SimulatorConfiguration expected;
    expected.CpuType = 224;
    EXPECT_EQ(ReadFile("config.cfg"), quarel::files::ConfigurationLine::Format(expected));
}

TEST_F(StartTest, AnExitWhoseConfigCfgFailsPartWayKeepsTheOldFileAndCloses)
{
    Start();
    quarel::files::SimulatorConfiguration old;
    old.CpuType = 226;
    WriteFile("config.cfg", quarel::files::ConfigurationLine::Format(old));
    {
        // The disk takes a hundred characters of the line; Exit passes over it in silence.
        testsupport::FileSizeLimit full(100);
        EXPECT_TRUE(Choose(ID_APP_EXIT));
    }
    EXPECT_FALSE(Frame().IsWindowVisible());
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ReadFile("config.cfg"), quarel::files::ConfigurationLine::Format(old));
}

TEST_F(StartTest, ExitWithNothingLoadedWritesConfigCfgWithoutAsking)
{
    Start();
    EXPECT_TRUE(Choose(ID_APP_EXIT));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ReadFile("config.cfg").size(), 150u);
}
