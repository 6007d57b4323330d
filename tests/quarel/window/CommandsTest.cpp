// The menu and toolbar commands: RUN and STOP with their questions and marks, what is greyed in
// RUN, Execute Cycles, the speed and clock dialogs, Unforce all, the clipboard modes, program
// status and the status table's requests.
#include "AppFixture.h"

#include "exchange/IoExchangeText.h"

#include "quarel/monitor/CStatusTableDlg.h"
#include "quarel/monitor/MonitorTemplates.h"

#include "platform/clipboard/ClipboardLocal.h"
#include "platform/drawing/Image.h"
#include "platform/windows/ControlCodes.h"

#include <functional>
#include <vector>

using namespace quareltest;
using quarel::engine::Area;
using quarel::engine::ForcedArea;

namespace {

using CommandsTest = QuarelFixture;

constexpr const char* WrongState = "Is possible that the CPU is in the incorrect operative state or that the "
                                   "selector\nof RUN/STOP is not in the terminal position";

} // namespace

// A declined question must change nothing, while an accepted one clears AC2, moves the menu marks
// and starts the scans that light lamp (0,0); STOP then reverses all of it.
TEST_F(CommandsTest, RunAndStopAskFirstThenMoveTheMarksAndTheEngine)
{
    Start();
    PasteProgram(AlwaysOn);

    // Each Push queues the answer for the next message box, so No here keeps the CPU in STOP:
    // PlcRunFlag stays 0 and STOP keeps its mark.
    boxes.Push(IDNO);
    EXPECT_TRUE(Choose(ID_PLC_RUN));
    // The box is recorded when it is shown, so the last entry after Choose is the RUN question
    // itself.
    const platform::MessageBoxRequest& question = boxes.Shown().back();
    EXPECT_EQ(question.Text, "Place CPU in RUN mode?");
    EXPECT_EQ(question.Caption, "RUN");
    EXPECT_EQ(question.Buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.Icon, platform::MessageIcon::Question);
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_STOP));

    // AC2 is set in STOP so that its 0 right after the accepted RUN shows that going to RUN clears
    // it.
    Plc().Memory.SetCell(Area::AC, 2, 1234);
    boxes.Push(IDYES);
    // The toolbar button goes through the same question as the menu item, and the queued IDYES
    // answers it.
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_TB_PLC_RUN));
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Plc().Memory.Cell(Area::AC, 2), 0);
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_RUN));
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_PLC_STOP));

    // The status bar changes only on ticks: pane 1 then holds the mode and pane 2 a scan count
    // that std::stoi reads as an integer.
    Ticks(20);
    EXPECT_EQ(Frame().GetPaneText(1), "RUN");
    const int counted = std::stoi(Frame().GetPaneText(2));
    EXPECT_GT(counted, 0);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);
    // Five more ticks must raise pane 2 above the first reading, so the count keeps being
    // refreshed.
    Ticks(5);
    EXPECT_GT(std::stoi(Frame().GetPaneText(2)), counted);

    // RUN while running starts the run again.
    boxes.Push(IDYES);
    // Accepting RUN while already running restarts the run: ScanCount is back to 0 before any
    // further tick.
    Choose(ID_PLC_RUN);
    EXPECT_EQ(Plc().ScanCount, 0);

    boxes.Push(IDYES);
    // STOP asks its own question with the caption "STOP". On Yes, the flag, the marks and the lamp
    // all change before any tick.
    EXPECT_TRUE(Choose(ID_PLC_STOP));
    EXPECT_EQ(boxes.Shown().back().Caption, "STOP");
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_STOP));
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_PLC_RUN));
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 0);
    // Only the status pane waits for ticks to show the new mode.
    Ticks(2);
    EXPECT_EQ(Frame().GetPaneText(1), "STOP");
}

// While a message box is open in RUN, DialogOpenFlag holds the scans, and they resume once the box
// is answered.
TEST_F(CommandsTest, AQuestionInRunPausesTheProgramUntilItIsAnswered)
{
    Start();
    PasteProgram(AlwaysOn);
    Run();
    Ticks(5);
    const int before = Plc().ScanCount;
    boxes.Push(IDNO, 30); // the box stays open for 30 ticks
    Choose(ID_PLC_STOP);
    // ScanCount is unchanged after the 30 ticks the box stayed open, so no scan ran behind it.
    EXPECT_EQ(Plc().ScanCount, before);
    // Once the box closes the flag is 0 again, and the answer No leaves the CPU in RUN.
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    // Five ticks after the box closes the count rises, so the pause ended with the box.
    Ticks(5);
    EXPECT_GT(Plc().ScanCount, before);
}

TEST_F(CommandsTest, CommandsThatChangeTheProgramOrConfigurationAreGreyInRun)
{
    Start();
    // In STOP these commands must be enabled, and in RUN greyed.
    const int stopOnly[] = { ID_DELETE_PROGRAM, ID_LOAD_PROGRAM, ID_PASTE_PROGRAM, ID_PASTE_DATA,
        ID_SAVE_CONFIGURATION, ID_LOAD_CONFIGURATION, ID_CPU_TYPE, ID_CPU_INFORMATION, ID_CURRENT_TIME };
    const int stopOnlyButtons[]
        = { ID_TB_DELETE_PROGRAM, ID_TB_LOAD_PROGRAM, ID_TB_PASTE_PROGRAM, ID_TB_PASTE_DATA };
    // These commands must stay enabled in RUN.
    const int always[] = { ID_APP_EXIT, ID_ADJUST_SPEED, ID_PLC_RUN, ID_PLC_STOP, ID_EXECUTE_CYCLES,
        ID_UNFORCE_ALL, ID_EXPORT_IO, ID_VIEW_PROGRAM_AWL, ID_VIEW_TD200, ID_HELP_ABOUT };
    for (int id : stopOnly)
        EXPECT_TRUE(IsMenuItemEnabled(Frame(), id)) << id;
    Run();
    // Enabled states are read only after an explicit command UI refresh, so they reflect the RUN
    // that was just entered.
    Frame().UpdateCommandUI();
    for (int id : stopOnly)
        EXPECT_FALSE(IsMenuItemEnabled(Frame(), id)) << id;
    // The toolbar buttons have their own IDs, so they are checked apart from the menu items.
    for (int id : stopOnlyButtons)
        EXPECT_FALSE(IsToolbarButtonEnabled(Frame(), 0, id)) << id;
    for (int id : always)
        EXPECT_TRUE(IsMenuItemEnabled(Frame(), id)) << id;
    EXPECT_TRUE(IsToolbarButtonEnabled(Frame(), 0, ID_TB_PLC_STOP));
}

TEST_F(CommandsTest, TheKeysTheProgramMenuNamesRunTheirCommandsInStop)
{
    Start();
    PasteProgram(AlwaysOn);
    // The fourth KeyDown argument is the character Ctrl with the key produces in ASCII: 0x0E for
    // Ctrl+N and 0x01 for Ctrl+A.
    InputInjector keys;
    // With a program loaded, Ctrl+N runs Delete Program, whose first question is checked below; No
    // ends the command.
    boxes.Push(IDNO);
    keys.KeyDown(View(), 'N', platform::MK_CONTROL, "\x0e");
    keys.KeyUp(View(), 'N', platform::MK_CONTROL);
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text,
        "There is a program being run already\nWould you want delete the memory of the PLC?");

    boxes.Push(IDNO);
    // Ctrl+A runs Load Program and brings its "load a new one?" question.
    keys.KeyDown(View(), 'A', platform::MK_CONTROL, "\x01");
    keys.KeyUp(View(), 'A', platform::MK_CONTROL);
    EXPECT_EQ(
        boxes.Shown().back().Text, "There is a program being run already\nWould you like to load a new one?");

    // In RUN both commands are grey, and so are their keys.
    Run();
    // In RUN neither key shows a box, so the count taken here must not grow, and the program stays
    // loaded.
    const std::size_t shown = boxes.Shown().size();
    keys.KeyDown(View(), 'N', platform::MK_CONTROL, "\x0e");
    keys.KeyDown(View(), 'A', platform::MK_CONTROL, "\x01");
    EXPECT_EQ(boxes.Shown().size(), shown);
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);
}

// After a load the ladder window is the active one: the keys work there as in the main window,
// and in every other tool window, while a text field keeps Ctrl+A for selecting its text and an
// open menu keeps them all.
TEST_F(CommandsTest, TheKeysTheMenusNameWorkFromTheToolWindowsButNotInsideATextField)
{
    constexpr const char* DeleteQuestion
        = "There is a program being run already\nWould you want delete the memory of the PLC?";
    constexpr const char* LoadQuestion
        = "There is a program being run already\nWould you like to load a new one?";
    Start();
    PasteProgram(AlwaysOn);
    // Pasting opens the ladder window, and the keys are sent to it directly rather than to the
    // view.
    platform::Window* ladder = View().LadderWindow();
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->IsWindowVisible());
    InputInjector keys;
    boxes.Push(IDNO);
    keys.KeyDown(*ladder, 'N', platform::MK_CONTROL, "\x0e");
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_EQ(boxes.Shown().back().Text, DeleteQuestion);
    boxes.Push(IDNO);
    keys.KeyDown(*ladder, 'A', platform::MK_CONTROL, "\x01");
    EXPECT_EQ(boxes.Shown().back().Text, LoadQuestion);
    // The program listing is another tool window that passes Ctrl+N on to the command.
    ASSERT_NE(View().ProgramListing(), nullptr);
    boxes.Push(IDNO);
    keys.KeyDown(*View().ProgramListing(), 'N', platform::MK_CONTROL, "\x0e");
    EXPECT_EQ(boxes.Shown().back().Text, DeleteQuestion);

    Choose(ID_VIEW_STATE_TABLE);
    // The dynamic_cast checks that the state table window really is a CStatusTableDlg before its
    // controls are used.
    auto* table = dynamic_cast<quarel::monitor::CStatusTableDlg*>(View().StateTableWindow());
    ASSERT_NE(table, nullptr);
    // The driver works the table's controls through the application's modal loop.
    platform::testing::DialogDriver user(*table, app.Modal());
    // This is the control ID of the first row's address field.
    const int address = quarel::monitor::StatusRows[0].Address;
    user.Type(address, "VW100");
    const std::size_t shown = boxes.Shown().size();
    // Ctrl+A inside the field shows no box and leaves "VW100" in place, so the field keeps the
    // key.
    user.PressKey(address, 'A', platform::MK_CONTROL);
    EXPECT_EQ(boxes.Shown().size(), shown);
    EXPECT_EQ(table->GetDlgItemText(address), "VW100");
    // A key the field does not edit with is the program's.
    boxes.Push(IDNO);
    // Ctrl+N is not an editing key for the field, so it reaches Delete Program and adds exactly
    // one box.
    user.PressKey(address, 'N', platform::MK_CONTROL);
    EXPECT_EQ(boxes.Shown().size(), shown + 1);
    EXPECT_EQ(boxes.Shown().back().Text, DeleteQuestion);
    EXPECT_EQ(Plc().ProgramLoadedFlag, 1);

    // An open menu keeps them: they neither ask nor load.
    const std::size_t asked = boxes.Shown().size();
    // Highlighting a View item opens that popup, and the keys below go to the popup, not to the
    // view.
    ASSERT_TRUE(HighlightMenuItem(Frame(), ID_VIEW_DATA));
    EXPECT_TRUE(keys.PressKeyInOpenPopup('N', platform::MK_CONTROL, "\x0e"));
    EXPECT_TRUE(keys.PressKeyInOpenPopup('A', platform::MK_CONTROL, "\x01"));
    CloseMenus(Frame());
    EXPECT_EQ(boxes.Shown().size(), asked);
    // The one dialog on record is the splash from Start, so Ctrl+A opened no load dialog.
    EXPECT_EQ(dialogs.Shown().size(), 1u); // the splash only: no load dialog
}

TEST_F(CommandsTest, TheConfigurationDialogsRefuseInRunAndTheClockRefusesCpu212)
{
    Start();
    Run();
    // Each handler is called directly through a member pointer, paired with the caption its
    // refusal box must carry.
    const std::pair<void (quarel::window::CQuarelView::*)(), const char*> commands[] = {
        { &quarel::window::CQuarelView::OnCpuType, "Configuraion CPU" },
        { &quarel::window::CQuarelView::OnCpuInformation, "Information CPU" },
        { &quarel::window::CQuarelView::OnCurrentTime, "Current time" },
    };
    // Each call in RUN must show WrongState with an exclamation icon and end with DialogOpenFlag
    // back at 0.
    for (const auto& [command, caption] : commands) {
        boxes.Push(IDOK);
        (View().*command)();
        EXPECT_EQ(boxes.Shown().back().Text, WrongState);
        EXPECT_EQ(boxes.Shown().back().Caption, caption);
        EXPECT_EQ(boxes.Shown().back().Icon, platform::MessageIcon::Exclamation);
        EXPECT_EQ(Plc().DialogOpenFlag, 0);
    }
    boxes.Push(IDYES);
    // The handler is called directly for STOP, and the queued IDYES answers its question.
    View().OnPlcStop();
    // CpuType is set directly to 212, and in STOP the clock command refuses this type with its own
    // box and opens no dialog.
    Plc().CpuType = 212;
    boxes.Push(IDOK);
    Choose(ID_CURRENT_TIME);
    EXPECT_EQ(boxes.Shown().back().Text, "The CPU 212 don't have current time");
    EXPECT_EQ(boxes.Shown().back().Caption, "Information CPU");
    EXPECT_TRUE(dialogs.Shown().size() == 1); // the splash only
}

TEST_F(CommandsTest, ExecuteCyclesTakes1To65535ScansThenStops)
{
    Start();
    PasteProgram(AlwaysOn);
    // The rejected inputs are 0, one below the range; 65536, one above 65535; and a text that is
    // not a number.
    const std::vector<std::string> refused { "0", "65536", "abc" };
    // The script runs once the dialog is open, and the cycles field starts at "1".
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_CYCLES), "1");
        for (const std::string& text : refused) {
            // Each refusal shows a box, so an OK is queued before every click on OK.
            boxes.Push(IDOK);
            user.Type(IDC_CYCLES, text);
            user.Click(IDOK);
            // A refused value leaves the dialog open for the next attempt.
            EXPECT_FALSE(DialogOf(user).HasEnded()) << text;
        }
        user.Type(IDC_CYCLES, "3");
        user.Click(IDOK);
    });
    Choose(ID_EXECUTE_CYCLES);
    // The three refusals share the box list with the paste's question from PasteProgram, making
    // four boxes.
    EXPECT_EQ(boxes.Shown().size(), 3u + 1u); // three refusals, and the paste's question
    // Accepting 3 sets the cycles mode and the run flag, with three scans remaining.
    EXPECT_EQ(Plc().CyclesModeFlag, 1);
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Plc().CyclesRemaining, 3);
    // The marks stay as they were; the end of the cycles checks STOP.
    EXPECT_TRUE(Frame().IsCommandChecked(ID_PLC_STOP));
    Ticks(3); // one scan a tick while the speed is being measured
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Plc().ScanCount, 3);
    // The fourth tick finds no cycles left, so it clears both the run flag and the cycles mode.
    Ticks(1);
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_EQ(Plc().CyclesModeFlag, 0);
    EXPECT_TRUE(Frame().IsCommandChecked(ID_PLC_STOP));

    // In RUN the dialog runs, and OK only brings the message.
    Run();
    dialogs.Push([](DialogDriver& user) {
        user.Type(IDC_CYCLES, "65535");
        user.Click(IDOK);
    });
    boxes.Push(IDOK);
    Choose(ID_EXECUTE_CYCLES);
    EXPECT_EQ(boxes.Shown().back().Caption, "Execute cliclos");
    EXPECT_EQ(Plc().CyclesModeFlag, 0);
    EXPECT_EQ(Plc().PlcRunFlag, 1);
    EXPECT_EQ(Plc().DialogOpenFlag, 0);
}

TEST_F(CommandsTest, TheSpeedDialogStoresWhatTheSliderShows)
{
    Start();
    // The speed is written before the dialog opens because the slider takes its position from it
    // then.
    Plc().SimulationSpeed = 95;
    dialogs.Push([&](DialogDriver& user) {
        platform::Control slider = user.Target().GetDlgItem(IDC_SPEED_SLIDER);
        EXPECT_EQ(slider.GetPos(), 95);
        EXPECT_EQ(slider.GetTics().size(), 9u);
        // Page down from 95 stops at 100, the value End gives, so the page step is clamped at the
        // top.
        user.Target().OnHScroll(platform::TB_PAGEDOWN, 0, IDC_SPEED_SLIDER);
        user.Click(IDOK);
    });
    Choose(ID_ADJUST_SPEED);
    EXPECT_EQ(Plc().SimulationSpeed, 100);

    // Cancel leaves SimulationSpeed at 100, yet the slider's last position is still kept in
    // SpeedDialogValue.
    dialogs.Push([&](DialogDriver& user) {
        user.DragThumb(IDC_SPEED_SLIDER, 30);
        user.Target().OnHScroll(platform::TB_PAGEUP, 0, IDC_SPEED_SLIDER);
        user.Target().OnHScroll(platform::TB_PAGEUP, 0, IDC_SPEED_SLIDER);
        user.Target().OnHScroll(platform::TB_PAGEUP, 0, IDC_SPEED_SLIDER);
        user.Click(IDCANCEL);
    });
    Choose(ID_ADJUST_SPEED);
    EXPECT_EQ(Plc().SimulationSpeed, 100);
    EXPECT_EQ(Quarel().SpeedDialogValue, 1); // 30, then three pages down to the floor

    // However the thumb was moved, OK stores where it stands.
    struct Case {
        const char* name;
        int start;
        std::function<void(DialogDriver&)> move;
        int stored;
    };
    // This builds a move that presses each listed key on the slider, in order.
    const auto keys = [](std::vector<unsigned> pressed) {
        return [pressed](DialogDriver& user) {
            for (const unsigned key : pressed)
                user.PressKey(IDC_SPEED_SLIDER, key);
        };
    };
    // For example, from 50, Right, Right, Left gives 51 and three wheel notches give 53. PageUp
    // from 5 stops at 1, and a start of 0, outside the slider, is stored as 1.
    for (const Case& c : {
             Case { "click on the thumb, then End", 50,
                 [](DialogDriver& user) {
                     user.Click(IDC_SPEED_SLIDER);
                     user.PressKey(IDC_SPEED_SLIDER, platform::VK_END);
                 },
                 100 },
             Case { "Home", 50, keys({ platform::VK_HOME }), 1 },
             Case { "arrows", 50, keys({ platform::VK_RIGHT, platform::VK_RIGHT, platform::VK_LEFT }), 51 },
             Case { "page left past the end", 5, keys({ platform::VK_PRIOR }), 1 },
             Case { "three wheel notches toward the user", 50,
                 [](DialogDriver& user) { user.Wheel(IDC_SPEED_SLIDER, -3); }, 53 },
             Case { "a drag", 50, [](DialogDriver& user) { user.DragThumb(IDC_SPEED_SLIDER, 30); }, 30 },
             Case { "a speed the slider cannot show", 0, [](DialogDriver&) {}, 1 },
         }) {
        // The start value must be in place before Choose, since the dialog reads it when it opens.
        Plc().SimulationSpeed = c.start;
        // The lambda captures c by reference; this works because the script runs inside Choose,
        // within the same loop iteration.
        dialogs.Push([&](DialogDriver& user) {
            c.move(user);
            user.Click(IDOK);
        });
        Choose(ID_ADJUST_SPEED);
        EXPECT_EQ(Plc().SimulationSpeed, c.stored) << c.name;
    }
}

TEST_F(CommandsTest, TheClockDialogSetsTheCpuClockAsDistancesFromThePc)
{
    Start();
    // The fields open at the fixture's PC time; its hour is 10, which the -13 hour offset below
    // also relies on.
    dialogs.Push([&](DialogDriver& user) {
        platform::Window& dlg = user.Target();
        EXPECT_EQ(dlg.GetDlgItemText(IDC_CLOCK_HOUR), "10");
        EXPECT_EQ(dlg.GetDlgItem(IDC_CLOCK_MONTH).GetCurSel(), 2);
        EXPECT_EQ(dlg.GetDlgItem(IDC_CLOCK_DAY).GetCurSel(), 14);
        EXPECT_EQ(dlg.GetDlgItem(IDC_CLOCK_WEEKDAY).GetItemText(0), "Sunday");
        user.Type(IDC_CLOCK_MINUTE, "20");
        user.Type(IDC_CLOCK_SECOND, "30");
        // Adjust applies the typed fields, and OK then closes the dialog.
        user.Click(IDC_CLOCK_ADJUST);
        user.Click(IDOK);
    });
    Choose(ID_CURRENT_TIME);
    // Offsets are stored as the PC value minus the CPU value. The untouched hour gives 0, and
    // minute 20 against the PC's 0 gives -20.
    EXPECT_EQ(Plc().ClockOffsets.Get(3), 0);
    EXPECT_EQ(Plc().ClockOffsets.Get(4), -20);
    EXPECT_EQ(Plc().ClockOffsets.Get(5), -30);
    EXPECT_EQ(Plc().CpuClock.Get(4), 20);
    EXPECT_EQ(Plc().CpuClock.Get(5), 30);

    // A field out of its range is refused with the framework's message, and Adjust changes
    // nothing; the hour takes 0 to 23.
    const struct {
        const char* Hour;
        const char* Minute;
        const char* Message; // empty: taken
    } fields[] = {
        { "30", "5", "Please enter an integer between 0 and 23." },
        { "24", "5", "Please enter an integer between 0 and 23." },
        { "7", "75", "Please enter an integer between 0 and 59." },
        { "23", "59", "" },
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(std::string(f.Hour) + ":" + f.Minute);
        // All eight offsets and the hour are noted first, so a refused Adjust can be shown to
        // change none of them.
        std::vector<int> offsets;
        for (int k = 0; k < 8; ++k)
            offsets.push_back(Plc().ClockOffsets.Get(k));
        const int hour = Plc().CpuClock.Get(3);
        const std::size_t shown = boxes.Shown().size();
        dialogs.Push([&](DialogDriver& user) {
            user.Type(IDC_CLOCK_YEAR, "30");
            user.Type(IDC_CLOCK_HOUR, f.Hour);
            user.Type(IDC_CLOCK_MINUTE, f.Minute);
            user.Type(IDC_CLOCK_SECOND, "5");
            // A box is queued only when a refusal is expected; the accepted row expects the box
            // count unchanged.
            if (*f.Message)
                boxes.Push(IDOK);
            user.Click(IDC_CLOCK_ADJUST);
            // Adjust alone stores the values: the dialog is still open, and Escape closes it, yet
            // the accepted row sees the new offsets.
            EXPECT_FALSE(DialogOf(user).HasEnded());
            user.PressKey(0, platform::VK_ESCAPE);
        });
        Choose(ID_CURRENT_TIME);
        if (*f.Message) {
            ASSERT_EQ(boxes.Shown().size(), shown + 1);
            EXPECT_EQ(boxes.Shown().back().Text, f.Message);
            for (int k = 0; k < 8; ++k)
                EXPECT_EQ(Plc().ClockOffsets.Get(k), offsets[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(Plc().CpuClock.Get(3), hour);
        } else {
            EXPECT_EQ(boxes.Shown().size(), shown);
            EXPECT_EQ(Plc().ClockOffsets.Get(0), -4); // 26 - 30
            EXPECT_EQ(Plc().ClockOffsets.Get(3), -13); // 10 - 23
            EXPECT_EQ(Plc().CpuClock.Get(3), 23);
            EXPECT_EQ(Plc().CpuClock.Get(4), 59);
        }
    }

    // The fixture's PC minute is set to 45 so that "Same as PC" can be seen filling the minute
    // field.
    pcNow.Minute = 45;
    dialogs.Push([&](DialogDriver& user) {
        user.Click(IDC_CLOCK_SAME_AS_PC);
        EXPECT_EQ(user.Target().GetDlgItemText(IDC_CLOCK_MINUTE), "45");
        user.Click(IDOK);
    });
    Choose(ID_CURRENT_TIME);
    // Matching the PC sets every offset back to 0, and the CPU clock then reads the PC's minute.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Plc().ClockOffsets.Get(k), 0) << k;
    EXPECT_EQ(Plc().CpuClock.Get(4), 45);
}

TEST_F(CommandsTest, UnforceAllClearsEveryForceAndNoMemory)
{
    Start();
    // One bit force is set in the inputs and one in the outputs, each with a different force
    // state.
    Plc().Forces.SetInputBit(15, 7, quarel::engine::ForceTable::ForcedOn);
    Plc().Forces.SetOutputBit(0, 0, quarel::engine::ForceTable::ForcedOff);
    for (ForcedArea area : { ForcedArea::IB, ForcedArea::QB, ForcedArea::MB, ForcedArea::VB,
             ForcedArea::Timer, ForcedArea::Counter, ForcedArea::AIW, ForcedArea::AQW })
        Plc().Forces.Set(area, quarel::engine::ForceTable::Size(area) - 1, { 1, 42 });
    Plc().Memory.SetCell(Area::V, 10239, 9);
    Plc().Memory.SetCell(Area::AC, 3, 7);
    Plc().Memory.SetCell(Area::AIW, 0, 1000);
    Quarel().StatusTable.StatusForcedMarkers.Set(4, 1);
    // The memory is copied to show that Unforce All leaves every cell as it was.
    const quarel::engine::MemoryImage memory = Plc().Memory;

    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_TB_UNFORCE_ALL));
    EXPECT_EQ(Plc().Forces.InputBit(15, 7), 0);
    EXPECT_EQ(Plc().Forces.OutputBit(0, 0), 0);
    for (ForcedArea area : { ForcedArea::IB, ForcedArea::QB, ForcedArea::MB, ForcedArea::VB,
             ForcedArea::Timer, ForcedArea::Counter, ForcedArea::AIW, ForcedArea::AQW })
        EXPECT_EQ(Plc().Forces.Get(area, quarel::engine::ForceTable::Size(area) - 1).Forced, 0);
    EXPECT_TRUE(Plc().Memory == memory);
    // Unforce All also clears status marker 4 and raises the status table's unforce-all request.
    EXPECT_EQ(Quarel().StatusTable.StatusForcedMarkers.Get(4), 0);
    EXPECT_EQ(Quarel().StatusTable.Commands.UnforceAllRequest, 1);
}

TEST_F(CommandsTest, ExportAndInterchangeSwitchTheirMarksAndEmptyTheClipboard)
{
    Start();
    platform::Clipboard& clipboard = quarel->Clipboard();
    // Text starting "E/S" is written first so the test can see that turning the mode on empties
    // the clipboard.
    clipboard.WriteText("E/S something");
    Choose(ID_EXPORT_IO);
    EXPECT_EQ(Plc().ExportModeFlag, 1);
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_EXPORT_IO));
    EXPECT_FALSE(clipboard.HasText());

    clipboard.WriteText("E/S something");
    Frame().UpdateCommandUI();
    // Before an interchange runs, its end button is disabled.
    EXPECT_FALSE(IsToolbarButtonEnabled(Frame(), 0, ID_END_INTERCHANGE_IO));
    Choose(ID_INTERCHANGE_IO);
    EXPECT_EQ(Plc().ExportModeFlag, 0);
    EXPECT_EQ(Plc().ExchangeModeFlag, 1);
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_EXPORT_IO));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_INTERCHANGE_IO));
    EXPECT_FALSE(clipboard.HasText());
    // While the exchange runs, only the toolbar's end button ends it.
    Frame().UpdateCommandUI();
    EXPECT_FALSE(IsMenuItemEnabled(Frame(), ID_INTERCHANGE_IO));
    EXPECT_FALSE(IsToolbarButtonEnabled(Frame(), 0, ID_TB_INTERCHANGE_IO));
    EXPECT_TRUE(IsToolbarButtonEnabled(Frame(), 0, ID_END_INTERCHANGE_IO));

    // Ending it in RUN stops the program, and the marks say so.
    PasteProgram(AlwaysOn);
    Run();
    clipboard.WriteText("E/S something");
    // Ending the exchange from RUN stops the CPU and moves the mark to STOP in the same click.
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO));
    EXPECT_EQ(Plc().ExchangeModeFlag, 0);
    EXPECT_EQ(Plc().PlcRunFlag, 0);
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_PLC_RUN));
    EXPECT_TRUE(IsMenuItemChecked(Frame(), ID_PLC_STOP));
    EXPECT_FALSE(Frame().IsCommandChecked(ID_INTERCHANGE_IO));
    // Quarel's last text, its outputs off, waits for the peer; the peer's text ends the wait and
    // stays.
    EXPECT_EQ(clipboard.ReadText(), exchange::WriteQuarelText({}));
    clipboard.WriteText(exchange::WriteMorvaneText({}, true));
    // The peer's text written afterwards is still there 200 ticks later; Quarel neither removes
    // nor replaces it.
    Ticks(200);
    EXPECT_EQ(clipboard.ReadText(), exchange::WriteMorvaneText({}, true));
    Frame().UpdateCommandUI();
    EXPECT_FALSE(IsToolbarButtonEnabled(Frame(), 0, ID_END_INTERCHANGE_IO));

    // Export again switches it off.
    Choose(ID_EXPORT_IO);
    Choose(ID_EXPORT_IO);
    EXPECT_EQ(Plc().ExportModeFlag, 0);
    EXPECT_FALSE(IsMenuItemChecked(Frame(), ID_EXPORT_IO));
}

// A program the student copies after End Interchange, while Quarel's last text waits for the
// peer, stays on the clipboard, and Paste Program takes it.
TEST_F(CommandsTest, AProgramCopiedAfterEndInterchangeStaysForPasteProgram)
{
    Start();
    PasteProgram(AlwaysOn);
    Run();
    Choose(ID_INTERCHANGE_IO);
    Ticks(3);
    ASSERT_TRUE(ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO));
    Ticks(20);
    // A program copied after End Interchange; 200 ticks later it is neither emptied nor
    // overwritten.
    const std::string copied = "NETWORK 1\r\nLD     I0.3\r\n=      Q0.5\r\nMEND\r\n";
    quarel->Clipboard().WriteText(copied);
    Ticks(200); // past the wait for the peer
    EXPECT_EQ(quarel->Clipboard().ReadText(), copied);
    // The two Yes answers are for "load a new one?" and the paste's own question.
    boxes.Push(IDYES);
    boxes.Push(IDYES);
    View().OnPasteProgram();
    // Row 0 holds "NETWORK 1", so row 1 shows the pasted contact.
    EXPECT_EQ(Plc().Program.RawRow(1).Text(), "LD     I0.3");

    // Nobody read the last text of an exchange ended again: it leaves once the wait is over.
    Choose(ID_INTERCHANGE_IO);
    Ticks(3);
    ASSERT_TRUE(ClickToolbarButton(Frame(), 0, ID_END_INTERCHANGE_IO));
    // With nothing copied after the end, Quarel's text is still present at first, and it is gone
    // once the 200-tick wait is over.
    EXPECT_TRUE(quarel->Clipboard().HasText());
    Ticks(200);
    EXPECT_FALSE(quarel->Clipboard().HasText());
}

namespace {

// The process's own clipboard, whose exchange may go ahead only while `turn` says so.
class TurnTakingClipboard final : public platform::Clipboard {
public:
    // The clipboard keeps a reference to turn, so the bool must outlive it; the test's local does,
    // captured by reference in makeClipboard.
    explicit TurnTakingClipboard(const bool& turn)
        : turn_(turn)
    {
    }
    // Only BeginExchange depends on turn; every other call goes straight to the inner local
    // clipboard, whatever turn holds.
    bool BeginExchange() override { return turn_; }
    bool HasText() override { return inner_.HasText(); }
    std::optional<std::string> ReadText() override { return inner_.ReadText(); }
    bool Empty() override { return inner_.Empty(); }
    bool EmptyOwnText(std::string_view text) override { return inner_.EmptyOwnText(text); }
    bool WriteText(std::string_view text) override { return inner_.WriteText(text); }

private:
    const bool& turn_;
    platform::ClipboardLocal inner_;
};

} // namespace

// Quarel's window asks the clipboard whether its exchange may go ahead: on a tick that is not its
// turn, the peer's text stays unread and unreplaced, and the next tick that is takes it.
TEST_F(CommandsTest, AnExchangeTickThatIsNotQuarelsTurnLeavesTheClipboardAsItWas)
{
    bool turn = true;
    // The hook is set before Start so the application builds its clipboard through it.
    makeClipboard = [&turn] { return std::make_unique<TurnTakingClipboard>(turn); };
    Start();
    platform::Clipboard& clipboard = quarel->Clipboard();
    Choose(ID_INTERCHANGE_IO);
    Ticks(2);
    exchange::IoImage plant;
    // InputBytes[0] = 5 is binary 101, which sets bits 0 and 2; these are the two input switches
    // checked below.
    plant.InputBytes[0] = 5;
    const std::string peer = exchange::WriteMorvaneText(plant, false);
    clipboard.WriteText(peer);
    // With turn false, three ticks leave both the clipboard text and the input image untouched.
    turn = false;
    Ticks(3);
    EXPECT_EQ(clipboard.ReadText(), peer);
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 0);
    turn = true;
    // One tick with turn true reads the peer's text and copies both bits into the input image.
    Ticks(1);
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 0), 1);
    EXPECT_EQ(Plc().InputSwitchImage.Get(0, 2), 1);
    ASSERT_TRUE(clipboard.ReadText());
    EXPECT_FALSE(exchange::ReadMorvaneText(*clipboard.ReadText())->RunRequest) << "not Quarel's text";
}

TEST_F(CommandsTest, ProgramStatusAndTheStatusRequestsSetTheirFlags)
{
    Start();
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATE_PROGRAM));
    // The pressed state is read only after a command UI refresh.
    Frame().UpdateCommandUI();
    EXPECT_EQ(Quarel().ProgramStatusFlag, 1);
    EXPECT_TRUE(IsToolbarButtonPressed(Frame(), 0, ID_STATE_PROGRAM));
    ClickToolbarButton(Frame(), 0, ID_STATE_PROGRAM);
    Frame().UpdateCommandUI();
    EXPECT_EQ(Quarel().ProgramStatusFlag, 0);
    EXPECT_FALSE(IsToolbarButtonPressed(Frame(), 0, ID_STATE_PROGRAM));

    // Each status button only raises its own request flag in StatusTable.Commands, and the table
    // carries the request out.
    for (int id : { ID_STATUS_READ, ID_STATUS_WRITE_ALL, ID_STATUS_FORCE, ID_STATUS_UNFORCE })
        EXPECT_TRUE(ClickToolbarButton(Frame(), 0, id)) << id;
    EXPECT_EQ(Quarel().StatusTable.Commands.ReadRequest, 1);
    EXPECT_EQ(Quarel().StatusTable.Commands.WriteRequest, 1);
    EXPECT_EQ(Quarel().StatusTable.Commands.ForceRequest, 1);
    EXPECT_EQ(Quarel().StatusTable.Commands.UnforceRequest, 1);
}

TEST_F(CommandsTest, TurningProgramStatusOffDrawsTheLadderWithoutLiveValues)
{
    Start();
    PasteProgram(AlwaysOn);
    // Three passes of the event loop let pending paints finish before the surface is compared.
    const auto settle = [this] {
        for (int k = 0; k < 3; ++k)
            app.ProcessEvents();
    };
    settle();
    platform::Window& ladder = *View().LadderWindow();
    // A still picture of the ladder, taken before any live values exist.
    const platform::Image still = ladder.Surface();
    Run();
    ASSERT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATE_PROGRAM));
    Ticks(50); // past the ladder's next refresh
    settle();
    ASSERT_FALSE(ladder.Surface() == still); // the power flow and the live value

    // Nothing else repaints the ladder while status is off.
    ClickToolbarButton(Frame(), 0, ID_STATE_PROGRAM);
    settle();
    EXPECT_TRUE(ladder.Surface() == still);
}

TEST_F(CommandsTest, AnErasedViewInRunIsPaintedWhole)
{
    Start();
    PasteProgram(AlwaysOn);
    Run();
    Ticks(2);
    app.ProcessEvents();
    // After ticks and event processing, no full repaint is left pending.
    EXPECT_EQ(Plc().FullRepaintFlag, 0);
    // A full paint sets the CPU family level; an incremental one does not.
    Plc().CpuType = 226;
    // A paint without erasing leaves CpuFamilyLevel at 1 even for CPU type 226.
    View().Invalidate(false);
    View().UpdateWindow();
    EXPECT_EQ(Plc().CpuFamilyLevel, 1);
    // An erasing paint is a full paint: it sets the family level for type 226 to 3 and leaves
    // FullRepaintFlag at 0.
    View().Invalidate(true);
    View().UpdateWindow();
    app.ProcessEvents();
    EXPECT_EQ(Plc().CpuFamilyLevel, 3);
    EXPECT_EQ(Plc().FullRepaintFlag, 0);
}

TEST_F(CommandsTest, TheToolbarsForceReachesTheStatusTableAndTheRunningPlc)
{
    Start();
    PasteProgram(AlwaysOn);
    Run();
    Choose(ID_VIEW_STATE_TABLE);
    auto* table = dynamic_cast<quarel::monitor::CStatusTableDlg*>(View().StateTableWindow());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->IsWindowVisible());

    // A user types Q0.0 with the new value 0 and presses Force on the main toolbar.
    platform::testing::DialogDriver user(*table, app.Modal());
    // The address is typed in lower case, so the table must accept "q0.0".
    user.Type(quarel::monitor::StatusRows[0].Address, "q0.0");
    user.Type(quarel::monitor::StatusRows[0].NewValue, "0");
    Ticks(10);
    // Before the force, the running program holds the lamp on.
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATUS_FORCE));
    Ticks(70); // past the table's next 500 ms tick
    // The force reaches the PLC as ForcedOff, and the lamp goes out while the program still runs.
    EXPECT_EQ(Plc().Forces.OutputBit(0, 0), quarel::engine::ForceTable::ForcedOff);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 0);
    // Row 0 is marked as forced in the table.
    EXPECT_EQ(Quarel().StatusTable.StatusForcedMarkers.Get(0), 1);

    // Deselect All lets the program drive the lamp again.
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_TB_UNFORCE_ALL));
    Ticks(10);
    EXPECT_EQ(Plc().OutputLampImage.Get(0, 0), 1);
}

// A new value is read whole when it is used, by its prefix: typed key by key into a "With sign"
// row, 2#1010 writes 10; a text that does not read stays while it is typed and is emptied when
// the focus leaves it.
TEST_F(CommandsTest, TheStatusTableReadsANewValueWholeWhenItIsUsed)
{
    using quarel::monitor::StatusRows;
    Start();
    Choose(ID_VIEW_STATE_TABLE);
    auto* table = dynamic_cast<quarel::monitor::CStatusTableDlg*>(View().StateTableWindow());
    ASSERT_NE(table, nullptr);
    platform::testing::DialogDriver user(*table, app.Modal());
    user.Type(StatusRows[0].Address, "VW10");
    // Format index 0 is checked first because the value is read according to the row's format.
    ASSERT_EQ(table->GetDlgItem(StatusRows[0].Format).GetCurSel(), 0); // "With sign"
    // "2#1010" is read as binary: 8 + 2 = 10, which lands in VW10 after the next table tick.
    user.Type(StatusRows[0].NewValue, "2#1010");
    EXPECT_TRUE(ClickToolbarButton(Frame(), 0, ID_STATUS_WRITE_ALL));
    Ticks(70); // past the table's next 500 ms tick
    EXPECT_EQ(Plc().Memory.AssembleWord(Area::V, 10), 10u);

    // "2#12" has a 2, which is not a binary digit; the text stays while it is being typed.
    user.Type(StatusRows[0].NewValue, "2#12");
    EXPECT_EQ(table->GetDlgItemText(StatusRows[0].NewValue), "2#12");
    // Moving to the next row's address field takes the focus away, and the unreadable value is
    // emptied.
    user.Type(StatusRows[1].Address, "VB0");
    EXPECT_EQ(table->GetDlgItemText(StatusRows[0].NewValue), "");
}
