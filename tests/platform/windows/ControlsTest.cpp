// Child controls with the original's behaviours, driven through the toolkit's input path, and
// what a dialog does as a window (modeless life, painting, its own scroll bars, the keyboard).
#include "tests/platform/windows/WindowTestSupport.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/Dialog.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/Frame.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ScrollView.h"

#include "platform/windows/CanvasWidget.h"
#include "platform/windows/WindowNative.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

enum : int {
    IdAutoCheck = 10,
    IdManualCheck = 11,
    IdRadioA = 20,
    IdRadioB = 21,
    IdRadioAlone = 22,
    IdRadioManual = 23,
    IdTrack = 30,
    IdTrackVert = 31,
    IdBar = 40,
    IdBuddy = 50,
    IdSpin = 51,
    IdLoneSpin = 52,
    IdNumber = 60,
    IdUpper = 61,
    IdReadOnly = 62,
    IdDays = 70,
    IdSorted = 71,
    IdList = 72,
    IdQuietList = 73,
    IdProgress = 80,
    IdIcon = 90,
    IdKey = 91,
    IdApply = 100,
};

// One dialog holding every control kind under test. WS_GROUP starts a new radio group, so A and B
// share a group while Alone and the manual radio button each form a group of their own. The
// up-down at 0,0 gets its place from UDS_AUTOBUDDY, beside the edit listed just before it.
// BS_DEFPUSHBUTTON makes OK the button that Enter in an edit presses.
const DialogTemplate PanelTemplate {
    "Panel",
    10,
    10,
    300,
    200,
    "MS Sans Serif",
    8,
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IdAutoCheck, ControlKind::AutoCheckBox, "Auto", 5, 5, 80, 10 },
        { IdManualCheck, ControlKind::CheckBox, "Manual", 5, 17, 80, 10 },
        { IdRadioA, ControlKind::AutoRadioButton, "A", 5, 30, 30, 10, WS_GROUP },
        { IdRadioB, ControlKind::AutoRadioButton, "B", 40, 30, 30, 10 },
        { IdRadioAlone, ControlKind::AutoRadioButton, "Alone", 75, 30, 40, 10, WS_GROUP },
        { IdRadioManual, ControlKind::RadioButton, "Manual", 120, 30, 40, 10, WS_GROUP },
        { IdTrack, ControlKind::Trackbar, "", 5, 45, 120, 20, TBS_TOP | WS_GROUP },
        { IdTrackVert, ControlKind::Trackbar, "", 130, 45, 20, 60, TBS_VERT },
        { IdBar, ControlKind::ScrollBar, "", 5, 70, 120, 10 },
        { IdBuddy, ControlKind::Edit, "", 5, 85, 40, 12 },
        { IdSpin, ControlKind::UpDown, "", 0, 0, 10, 12,
            UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS },
        { IdLoneSpin, ControlKind::UpDown, "", 50, 85, 10, 14 },
        { IdNumber, ControlKind::Edit, "", 5, 100, 40, 12, ES_NUMBER },
        { IdUpper, ControlKind::Edit, "", 50, 100, 40, 12, ES_UPPERCASE },
        { IdReadOnly, ControlKind::Edit, "fixed", 95, 100, 40, 12, ES_READONLY },
        { IdDays, ControlKind::ComboBox, "", 160, 5, 60, 60, CBS_DROPDOWNLIST,
            { "Sunday", "Monday", "Tuesday" } },
        { IdSorted, ControlKind::ComboBox, "", 160, 20, 60, 60, CBS_DROPDOWN | CBS_SORT,
            { "pear", "Apple" } },
        { IdList, ControlKind::ListBox, "", 160, 35, 100, 40, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL,
            { "LD\tI0.0", "A\tI0.1", "=\tQ0.0" } },
        { IdQuietList, ControlKind::ListBox, "", 160, 80, 100, 30, 0, { "one", "two" } },
        { IdProgress, ControlKind::Progress, "", 5, 120, 100, 8 },
        { IdIcon, ControlKind::Picture, "icon", 5, 135, 0, 0 },
        { IdKey, ControlKind::BitmapButton, "F1", 40, 135, 20, 20 },
        { IdApply, ControlKind::PushButton, "&Apply", 200, 170, 40, 14 },
        { IDOK, ControlKind::PushButton, "OK", 250, 170, 40, 14, BS_DEFPUSHBUTTON },
    },
};

// A modeless dialog that writes down what its controls report.
struct Panel : Dialog {
    // Entries in arrival order, one line per notification, so a test checks both which
    // notifications came and in what order.
    std::vector<std::string> log;
    explicit Panel(App& app, const DialogTemplate& t = PanelTemplate)
        : Dialog(app, t)
    {
    }
    // Logs before handing on to Dialog::OnCommand, so a handler added with MapCommand appears
    // after its "cmd" line, as the Enter test expects.
    bool OnCommand(int id, int code) override
    {
        log.push_back("cmd " + std::to_string(id) + " " + std::to_string(code));
        return Dialog::OnCommand(id, code);
    }
    // Logs id, code and position and moves nothing, so a scroll bar on this dialog keeps its
    // position unless a handler sets it (see Handler below).
    void OnHScroll(unsigned code, int position, int id) override
    {
        log.push_back(
            "h " + std::to_string(id) + " " + std::to_string(code) + " " + std::to_string(position));
    }
    void OnVScroll(unsigned code, int position, int id) override
    {
        log.push_back(
            "v " + std::to_string(id) + " " + std::to_string(code) + " " + std::to_string(position));
    }
    // Returning true after logging claims the wheel, so the dialog's own scroll position stays
    // where it was.
    bool OnMouseWheel(unsigned flags, int delta, Point) override
    {
        log.push_back("wheel " + std::to_string(flags) + " " + std::to_string(delta));
        return true;
    }
    // Hands over the log and leaves it empty, so each check sees only what happened since the
    // previous Take; tests also call it just to drop set-up notifications.
    std::vector<std::string> Take()
    {
        auto out = std::move(log);
        log.clear();
        return out;
    }
};

using Log = std::vector<std::string>;

// Each picture is a solid fill at a registered size. The picture control and bitmap button take
// that size (32 or 33 pixels square) whatever the template gives them.
PictureRegistry MakePictures()
{
    PictureRegistry pictures;
    const auto fill = [](Colour c) {
        return [c](Dc& dc, int w, int h) { dc.FillRect({ 0, 0, w, h }, Brush::SolidBrush(c)); };
    };
    pictures.Register("icon", 32, 32, fill(Rgb(0, 0, 200)));
    pictures.Register("F1U", 33, 33, fill(Rgb(200, 200, 200)));
    pictures.Register("F1D", 33, 33, fill(Rgb(90, 90, 90)));
    return pictures;
}

// Built fresh for every test. The message box handler and picture registry are installed on the
// app before the panel is created, and the driver is made only after the panel is shown and its
// events processed.
struct ControlsTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    ScriptedMessageBoxes boxes;
    PictureRegistry pictures = MakePictures();
    std::unique_ptr<Panel> panel;
    std::unique_ptr<DialogDriver> user;

    ControlsTest()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetPictures(&pictures);
        panel = std::make_unique<Panel>(app);
        EXPECT_TRUE(panel->Create());
        panel->ShowWindow(true);
        app.ProcessEvents();
        user = std::make_unique<DialogDriver>(*panel, app.Modal());
        // Making the up-down showed its position in its buddy, which reported the change.
        EXPECT_EQ(panel->Take(), (Log { "cmd 50 768" }));
    }
    // Looks the control up by id on every call; a handle kept after its control is destroyed
    // answers false (see the view test).
    Control Item(int id) const { return panel->GetDlgItem(id); }
};

} // namespace

// The click 3 pixels in from the right edge lies far past the short label, yet still toggles the
// box. Every user click logs "cmd id 0", even on the manual box that does not change, while
// SetCheck from code logs nothing; that gives the three entries below.
TEST_F(ControlsTest, CheckBoxesReactAnywhereInTheirRectangleAndOnlyAutomaticOnesChange)
{
    user->ClickAt(IdAutoCheck, { Item(IdAutoCheck).GetWindowRect().Width() - 3, 5 });
    EXPECT_EQ(Item(IdAutoCheck).GetCheck(), 1);
    user->Click(IdAutoCheck);
    EXPECT_EQ(Item(IdAutoCheck).GetCheck(), 0);

    user->ClickAt(IdManualCheck, { Item(IdManualCheck).GetWindowRect().Width() - 3, 5 });
    EXPECT_EQ(Item(IdManualCheck).GetCheck(), 0); // only the program changes it
    Item(IdManualCheck).SetCheck(1);
    EXPECT_EQ(Item(IdManualCheck).GetCheck(), 1);
    EXPECT_EQ(panel->Take(), (Log { "cmd 10 0", "cmd 10 0", "cmd 11 0" }));
}

TEST_F(ControlsTest, RadioButtonsFormGroupsByTheGroupStyleAndCanHaveNoneChosen)
{
    user->Click(IdRadioA);
    user->Click(IdRadioAlone);
    EXPECT_EQ(Item(IdRadioA).GetCheck(), 1);
    // Clicking A and then Alone leaves both checked, because WS_GROUP on Alone starts a second
    // group.
    EXPECT_EQ(Item(IdRadioAlone).GetCheck(), 1); // a group of its own
    user->Click(IdRadioB);
    EXPECT_EQ(Item(IdRadioA).GetCheck(), 0);
    EXPECT_EQ(Item(IdRadioB).GetCheck(), 1);
    user->Click(IdRadioB); // choosing it again keeps it chosen
    EXPECT_EQ(Item(IdRadioB).GetCheck(), 1);
    user->Click(IdRadioManual);
    EXPECT_EQ(Item(IdRadioManual).GetCheck(), 0); // driven by code only

    // Data exchange by group: the index of the chosen button, -1 for none.
    struct Groups : Panel {
        // -1 stands for no button chosen in the group.
        int first = -1;
        int alone = -1;
        int manual = -1;
        using Panel::Panel;
        // Radio is given the first button of a group and maps the group to the index of the chosen
        // button, counted from that first button.
        void DoDataExchange(DataExchange& dx) override
        {
            dx.Radio(IdRadioA, first);
            dx.Radio(IdRadioAlone, alone);
            dx.Radio(IdRadioManual, manual);
        }
    } groups(app);
    ASSERT_TRUE(groups.Create());
    groups.first = 1;
    groups.alone = 0;
    groups.manual = -1;
    // Pushes fields into the buttons. first=1 checks B, the second button of A's group. alone=0
    // checks Alone. manual=-1 leaves the manual button clear.
    groups.UpdateData(false);
    EXPECT_EQ(groups.IsDlgButtonChecked(IdRadioA), 0);
    EXPECT_EQ(groups.IsDlgButtonChecked(IdRadioB), 1);
    EXPECT_EQ(groups.IsDlgButtonChecked(IdRadioAlone), 1);
    EXPECT_EQ(groups.IsDlgButtonChecked(IdRadioManual), 0);
    // Checks only IdRadioManual and clears every other button in ids 20 to 23, across group
    // boundaries, so reading back gives -1, -1 and 0.
    groups.CheckRadioButton(IdRadioA, IdRadioManual, IdRadioManual);
    ASSERT_TRUE(groups.UpdateData(true));
    EXPECT_EQ(groups.first, -1);
    EXPECT_EQ(groups.alone, -1);
    EXPECT_EQ(groups.manual, 0);
}

TEST_F(ControlsTest, TrackbarsReportTheOriginalsCodes)
{
    Control track = Item(IdTrack);
    track.SetRange(1, 101);
    // Range 1..101 spans 100, and the page size read back for it is 20.
    EXPECT_EQ(track.GetPageSize(), 20);
    track.SetRange(1, 100);
    track.SetPageSize(10);
    track.SetPos(50);
    // Nine tics, at 10, 20, ..., 90.
    for (int tic = 10; tic <= 90; tic += 10)
        track.SetTic(tic);
    EXPECT_EQ(track.GetTics().size(), 9u);
    EXPECT_EQ(track.GetPos(), 50);
    // Drops the notifications from the set-up calls above.
    panel->Take();

    // Each key sends its own code and then code 8, both with position 0; only the thumb codes
    // below carry a position.
    user->PressKey(IdTrack, VK_RIGHT);
    EXPECT_EQ(track.GetPos(), 51);
    user->PressKey(IdTrack, VK_UP);
    user->PressKey(IdTrack, VK_NEXT);
    // Trace: 50, Right gives 51, Up gives 50 (Up lowers a horizontal trackbar like Left), and the
    // page key adds the page of 10 to reach 60. Home then goes to the minimum.
    EXPECT_EQ(track.GetPos(), 60);
    user->PressKey(IdTrack, VK_HOME);
    EXPECT_EQ(panel->Take(),
        (Log { "h 30 1 0", "h 30 8 0", "h 30 0 0", "h 30 8 0", "h 30 3 0", "h 30 8 0", "h 30 6 0",
            "h 30 8 0" }));

    // A drag logs a tracking code and a final code, both with position 30, then the end code.
    user->DragThumb(IdTrack, 30);
    EXPECT_EQ(track.GetPos(), 30);
    EXPECT_EQ(panel->Take(), (Log { "h 30 5 30", "h 30 4 30", "h 30 8 0" }));

    // A vertical trackbar reports to OnVScroll; its minimum is at the top.
    Item(IdTrackVert).SetRange(0, 10);
    // The position starts at the minimum 0, which is at the top, so Down moves it to 1.
    user->PressKey(IdTrackVert, VK_DOWN);
    EXPECT_EQ(Item(IdTrackVert).GetPos(), 1);
    EXPECT_EQ(panel->Take(), (Log { "v 31 1 0", "v 31 8 0" }));
}

TEST_F(ControlsTest, AScrollBarMovesOnlyWhenTheHandlerSetsIt)
{
    struct Handler : Panel {
        // While false the handler only logs, which shows that the bar never moves on its own.
        bool follow = false;
        using Panel::Panel;
        void OnHScroll(unsigned code, int position, int id) override
        {
            Panel::OnHScroll(code, position, id);
            Control bar = GetDlgItem(id);
            if (follow && code == SB_THUMBPOSITION)
                bar.SetPos(position);
            // The 200 is this handler's own page step; the bar supplies no step of its own here.
            if (follow && code == SB_PAGERIGHT)
                bar.SetPos(bar.GetPos() + 200);
        }
    } scroll(app);
    ASSERT_TRUE(scroll.Create());
    scroll.ShowWindow(true);
    app.ProcessEvents();
    DialogDriver driver(scroll, app.Modal());
    Control bar = scroll.GetDlgItem(IdBar);
    bar.SetRange(0, 4095);
    // Thumb in the middle of 0..4095.
    bar.SetPos(2048);
    scroll.Take();

    driver.DragThumb(IdBar, 100);
    // The drag reported 100, but nothing set the bar, so it stays at 2048.
    EXPECT_EQ(bar.GetPos(), 2048);
    EXPECT_EQ(scroll.Take(), (Log { "h 40 5 100", "h 40 4 100", "h 40 8 0" }));
    // A click right of the thumb pages; the bar stays put and ends the scroll at the release.
    driver.ClickAt(IdBar, { bar.GetWindowRect().Width() - 20, 5 });
    EXPECT_EQ(bar.GetPos(), 2048);
    EXPECT_EQ(scroll.Take(), (Log { "h 40 3 0", "h 40 8 0" }));

    scroll.follow = true;
    driver.DragThumb(IdBar, 100);
    EXPECT_EQ(bar.GetPos(), 100);
    driver.ClickAt(IdBar, { bar.GetWindowRect().Width() - 20, 5 });
    // With follow on, the drag sets 100 and the page click adds 200: 100 + 200 = 300.
    EXPECT_EQ(bar.GetPos(), 300);
}

TEST_F(ControlsTest, UpDownsStepTheirBuddyAndAskFirst)
{
    Control spin = Item(IdSpin);
    Control buddy = Item(IdBuddy);
    // The arrows sit in the buddy's right end, which gave up their width.
    EXPECT_EQ(spin.GetBuddy(), IdBuddy);
    // After auto-buddying, the buddy's right edge meets the arrows' left edge.
    EXPECT_EQ(buddy.GetWindowRect().right, spin.GetWindowRect().left);
    EXPECT_EQ(spin.GetWindowRect().right, 68);

    spin.SetRange(0, 7);
    spin.SetPos(6);
    // SetPos writes the new position into the buddy as text.
    EXPECT_EQ(buddy.GetWindowText(), "6");
    panel->Take();
    user->ClickArrow(IdSpin, true);
    user->ClickArrow(IdSpin, true); // stops at the end of the range
    EXPECT_EQ(spin.GetPos(), 7);
    EXPECT_EQ(buddy.GetWindowText(), "7");
    EXPECT_EQ(
        panel->Take(), (Log { "cmd 50 768", "v 51 4 7", "v 51 8 7", "cmd 50 768", "v 51 4 7", "v 51 8 7" }));

    // A number typed into the buddy is where the next step starts; the buddy's arrow keys step.
    user->Type(IdBuddy, "3");
    user->PressKey(IdBuddy, VK_DOWN);
    // The typed 3 is where the step starts: 3 - 1 = 2, not one below the old 7.
    EXPECT_EQ(spin.GetPos(), 2);

    // The dialog may refuse a step.
    std::vector<std::pair<int, int>> asked;
    // The callback receives the current position and the step, and returning true refuses the
    // step. Down asks (2,-1), gets true, and the position stays 2. Up asks (2,1), gets false, and
    // the position becomes 2 + 1 = 3.
    panel->MapDeltaPos(IdSpin, [&](int position, int delta) {
        asked.push_back({ position, delta });
        return delta < 0;
    });
    user->ClickArrow(IdSpin, false);
    user->ClickArrow(IdSpin, true);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>> { { 2, -1 }, { 2, 1 } }));
    EXPECT_EQ(spin.GetPos(), 3);

    // Without a range of its own an up-down runs from 100 down to 0: its up arrow lowers it.
    Control lone = Item(IdLoneSpin);
    lone.SetPos(50);
    user->ClickArrow(IdLoneSpin, true);
    // Up from 50 gives 50 - 1 = 49.
    EXPECT_EQ(lone.GetPos(), 49);
}

TEST_F(ControlsTest, EditsTakeOnlyWhatTheirStyleAllows)
{
    struct Case {
        int id;
        const char* typed;
        const char* shown;
    };
    // ES_NUMBER drops the letter and the minus sign, ES_UPPERCASE raises the letters, and
    // ES_READONLY keeps the template's text whatever is typed.
    const Case cases[] = {
        { IdNumber, "12a3-", "123" },
        { IdUpper, "vw100", "VW100" },
        { IdReadOnly, "abc", "fixed" },
    };
    for (const Case& c : cases) {
        user->Type(c.id, c.typed);
        // The typed text is added to the failure message so the failing case can be identified.
        EXPECT_EQ(panel->GetDlgItemText(c.id), c.shown) << c.typed;
    }
    bool ok = true;
    EXPECT_EQ(panel->GetDlgItemInt(IdNumber, &ok), 123);
    EXPECT_TRUE(ok);
    panel->GetDlgItemInt(IdUpper, &ok);
    // "VW100" does not read as a number, so ok is set to false.
    EXPECT_FALSE(ok);
}

TEST_F(ControlsTest, ComboAndListBoxesNotifyOnlyTheUsersChoices)
{
    Control days = Item(IdDays);
    EXPECT_EQ(days.GetCount(), 3);
    EXPECT_EQ(days.GetCurSel(), CB_ERR);
    EXPECT_EQ(days.SetCurSel(1), 1);
    EXPECT_EQ(days.GetWindowText(), "Monday");
    // An out-of-range index clears both the selection and the shown text.
    EXPECT_EQ(days.SetCurSel(7), CB_ERR); // out of range selects nothing
    EXPECT_EQ(days.GetCurSel(), CB_ERR);
    EXPECT_EQ(days.GetWindowText(), "");
    // The match ignores case, and a start of -1 searches the whole list.
    EXPECT_EQ(days.FindStringExact(-1, "TUESDAY"), 2);
    // Selections made from code send no notifications.
    EXPECT_TRUE(panel->Take().empty());
    user->Choose(IdDays, 2);
    EXPECT_EQ(days.GetCurSel(), 2);
    // The user's choice is reported with code 1.
    EXPECT_EQ(panel->Take(), (Log { "cmd 70 1" }));

    Control sorted = Item(IdSorted);
    // In a sorted combo box AddString returns the place it inserted at: "banana" falls between
    // "Apple" and "pear".
    EXPECT_EQ(sorted.AddString("banana"), 1);
    EXPECT_EQ(sorted.GetItemText(0), "Apple");
    EXPECT_EQ(sorted.GetItemText(2), "pear");
    user->Type(IdSorted, "kiwi");
    EXPECT_EQ(sorted.GetWindowText(), "kiwi");
    // One notification per typed character, four for "kiwi".
    EXPECT_EQ(panel->Take(), (Log { "cmd 71 5", "cmd 71 5", "cmd 71 5", "cmd 71 5" }));

    Control list = Item(IdList);
    EXPECT_EQ(list.GetItemText(1), "A\tI0.1"); // the text as given; shown with its tab expanded
    list.SetCurSel(0);
    user->Choose(IdList, 2);
    user->DoubleClickItem(IdList, 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    // SetCurSel from code logs nothing. Choose logs code 1; the double click logs code 1 for the
    // new selection and then code 2.
    EXPECT_EQ(panel->Take(), (Log { "cmd 72 1", "cmd 72 1", "cmd 72 2" }));
    user->Choose(IdQuietList, 1); // no notifications without LBS_NOTIFY
    EXPECT_EQ(Item(IdQuietList).GetCurSel(), 1);
    EXPECT_TRUE(panel->Take().empty());
    // Returns how many entries remain: three minus one.
    EXPECT_EQ(list.DeleteString(0), 2);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    // The emptied list has no selection, so it answers LB_ERR.
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST_F(ControlsTest, ProgressBarsStartAgainPastTheirEnd)
{
    Control bar = Item(IdProgress);
    bar.SetRange(0, 4095);
    // Returns the previous position 0 and clamps 5000 to the maximum 4095.
    EXPECT_EQ(bar.SetPos(5000), 0);
    EXPECT_EQ(bar.GetPos(), 4095);
    bar.SetRange(0, 100);
    bar.SetPos(95);
    bar.SetStep(10);
    // Returns the previous position 95. 95 + 10 = 105 passes the maximum 100 by 5, so the bar
    // starts again from 0 and lands on 5.
    EXPECT_EQ(bar.StepIt(), 95);
    EXPECT_EQ(bar.GetPos(), 5);
}

TEST_F(ControlsTest, PicturesAndBitmapButtonsComeFromThePictureRegistry)
{
    // Both take their picture's size, whatever the template says.
    const Rect icon = Item(IdIcon).GetWindowRect();
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    const Rect key = Item(IdKey).GetWindowRect();
    EXPECT_EQ(key.Width(), 33);
    EXPECT_EQ(key.Height(), 33);
    user->Click(IdKey);
    // A click on the bitmap button is reported like a push button's, with code 0.
    EXPECT_EQ(panel->Take(), (Log { "cmd 91 0" }));
    // A name the registry does not know shows nothing and harms nothing.
    Item(IdIcon).SetPicture("missing");
    // The handle still answers true after being given a name that is not registered.
    EXPECT_TRUE(Item(IdIcon));
}

TEST_F(ControlsTest, EnterAndEscFollowTheDialogRules)
{
    // This handler runs inside Dialog::OnCommand, so "apply" follows the "cmd 100 0" that Panel
    // logged.
    panel->MapCommand(IdApply, [&] { panel->log.push_back("apply"); });
    // Enter in an edit presses the default button; on a focused push button, that button.
    user->PressKey(IdNumber, VK_RETURN);
    user->PressKey(IdApply, VK_RETURN);
    // Enter in the edit sends IDOK, because OK is the default button. Enter on the focused Apply
    // sends 100 and then runs the handler.
    EXPECT_EQ(panel->Take(), (Log { "cmd 1 0", "cmd 100 0", "apply" }));
    // OK ended the modeless dialog: it is hidden, and comes back when shown.
    EXPECT_TRUE(panel->HasEnded());
    EXPECT_FALSE(panel->IsWindowVisible());
    panel->ShowWindow(true);
    app.ProcessEvents();
    // Apply becomes the default, so Enter in an edit now sends 100.
    panel->SetDefID(IdApply);
    user->PressKey(IdNumber, VK_RETURN);
    Item(IdApply).EnableWindow(false);
    user->PressKey(IdNumber, VK_RETURN); // a disabled default button is not pressed
    user->PressKey(IdNumber, VK_ESCAPE);
    EXPECT_EQ(panel->Take(), (Log { "cmd 100 0", "apply", "cmd 2 0" }));
    // Esc logged command 2 and ended the dialog with IDCANCEL, which hides it again.
    EXPECT_EQ(panel->GetResult(), IDCANCEL);
    EXPECT_FALSE(panel->IsWindowVisible());
}

TEST_F(ControlsTest, ADialogWithoutADefaultButtonSendsIdokOnEnter)
{
    // The only control is an edit with id 5; there is no push button to act as default.
    Panel bare(app,
        { "Bare", 0, 0, 100, 40, "MS Sans Serif", 8, WS_POPUP,
            { { 5, ControlKind::Edit, "", 5, 5, 40, 12 } } });
    ASSERT_TRUE(bare.Create());
    bare.ShowWindow(true);
    app.ProcessEvents();
    DialogDriver driver(bare, app.Modal());
    driver.PressKey(5, VK_RETURN);
    EXPECT_EQ(bare.Take(), (Log { "cmd 1 0" }));
    EXPECT_EQ(bare.GetResult(), IDOK);
}

TEST_F(ControlsTest, AModelessDialogPaintsTicksAndHearsTheMouse)
{
    struct Td : Dialog {
        std::vector<std::string> log;
        // A template without controls; the tick is drawn in OnPaint.
        Td(App& app)
            : Dialog(
                app, { "TD200", 20, 20, 244, 106, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU })
        {
        }
        bool OnInitDialog() override
        {
            // Timer id 3 is started during Create, while the window is still hidden.
            SetTimer(3, 500);
            return true;
        }
        // Fills pixels 41..273 across and 28..73 down, an area of 232 by 45.
        void OnPaint(Dc& dc) override { dc.FillRect({ 41, 28, 273, 73 }, Brush::SolidBrush(Rgb(0, 255, 0))); }
        void OnTimer(int id) override { log.push_back("timer " + std::to_string(id)); }
        void OnLButtonDown(unsigned, Point p) override
        {
            log.push_back("click " + std::to_string(p.x) + "," + std::to_string(p.y));
        }
    } td(app);
    ASSERT_TRUE(td.Create());
    EXPECT_FALSE(td.IsWindowVisible()); // made hidden (no WS_VISIBLE)
    // A second Create on a window that already exists fails.
    EXPECT_FALSE(td.Create());
    app.Modal().RunForTicks(1); // its timer runs while hidden
    td.ShowWindow(true);
    app.ProcessEvents();
    td.UpdateWindow();
    // Every pixel of the painted rectangle is green: 232 × 45 = 10440.
    EXPECT_EQ(windowtest::CountPixels(td.Surface(), { 41, 28, 273, 73 }, Rgb(0, 255, 0)), 232 * 45);
    // Outside the painted rectangle the light grey background shows.
    EXPECT_EQ(td.Surface().Pixel(10, 10), Rgb(240, 240, 240));
    InputInjector input;
    input.Click(td, MouseButton::Left, { 100, 120 });
    input.CloseBox(td); // the close box hides it, as Esc does
    EXPECT_FALSE(td.IsWindowVisible());
    // The timer fired once during the hidden tick, and the click reached OnLButtonDown with its
    // coordinates unchanged.
    EXPECT_EQ(td.log, (std::vector<std::string> { "timer 3", "click 100,120" }));
}

TEST_F(ControlsTest, ADialogsOwnScrollBarsMoveOnlyWhenSet)
{
    // WS_HSCROLL and WS_VSCROLL give the dialog its own bars; it has no controls.
    Panel ladder(app,
        { "KOP", 40, 30, 160, 169, "MS Sans Serif", 8,
            WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_HSCROLL | WS_VSCROLL });
    ASSERT_TRUE(ladder.Create());
    ladder.ShowWindow(true);
    app.ProcessEvents();
    ladder.SetScrollRange(SB_VERT, 0, 33000);
    ladder.SetScrollPos(SB_VERT, 500);
    EXPECT_EQ(ladder.GetScrollPos(SB_VERT), 500);
    // The client area gives up the room of the bars.
    EXPECT_LT(ladder.GetClientRect().Width(), 240);
    EXPECT_LT(ladder.GetClientRect().Height(), 275);
    QScrollBar* bar = ladder.Native().vBar;
    ASSERT_NE(bar, nullptr);
    // Steps the native bar directly, as a click on its arrow would.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ladder.GetScrollPos(SB_VERT), 500);
    // The window's own bar reports under id 0, with code 1 and position 0. Panel's OnVScroll only
    // logs, so the position stays 500.
    EXPECT_EQ(ladder.Take(), (Log { "v 0 1 0" }));

    // A wheel over either bar is the window's, as over its drawing.
    for (QScrollBar* over : { ladder.Native().vBar.data(), ladder.Native().hBar.data() }) {
        const QPointF middle(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent wheel(middle, over->mapToGlobal(middle), QPoint(), QPoint(0, -WHEEL_DELTA), Qt::NoButton,
            Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }
    EXPECT_EQ(ladder.GetScrollPos(SB_VERT), 500);
    const std::string shifted = "wheel " + std::to_string(MK_SHIFT) + " " + std::to_string(-WHEEL_DELTA);
    // Both wheels reach OnMouseWheel with MK_SHIFT and -WHEEL_DELTA. Panel returns true without
    // scrolling, so the vertical position stays 500.
    EXPECT_EQ(ladder.Take(), (Log { shifted, shifted }));
}

TEST_F(ControlsTest, ControlsOnAViewSendCommandsAndScrollWithIt)
{
    Frame frame(app, "Quarel");
    ScrollView view(app);
    frame.SetView(&view);
    frame.Resize({ 400, 300 });
    frame.ShowWindow(true);
    // The content (3350 × 700) is larger than the frame, so the view can scroll.
    view.SetScrollSizes({ 3350, 700 });
    app.ProcessEvents();
    int configured = 0;
    view.MapCommand(568, [&] { ++configured; });
    Control button
        = view.CreateControl({ 568, ControlKind::PushButton, "Conf. Module", 0, 0, 0, 0, BS_DEFPUSHBUTTON },
            { 88, 330 - 100, 180, 360 - 100 });
    DialogDriver driver(view, app.Modal());
    driver.Click(568);
    EXPECT_EQ(configured, 1);
    view.ScrollToPosition({ 50, 20 });
    // Scrolling to (50,20) shifts the button by that offset: 88 - 50 = 38, 230 - 20 = 210, 180 -
    // 50 = 130, 260 - 20 = 240.
    EXPECT_EQ(button.GetWindowRect(), (Rect { 38, 210, 130, 240 }));
    // A second control with the same id takes the first one's place.
    view.CreateControl({ 568, ControlKind::PushButton, "Conf. Module" }, { 0, 0, 10, 10 });
    EXPECT_EQ(view.GetDlgItem(568).GetWindowRect(), (Rect { 0, 0, 10, 10 }));
    view.GetDlgItem(568).DestroyWindow();
    EXPECT_FALSE(view.GetDlgItem(568));
    EXPECT_FALSE(button); // a kept handle answers as no control
    button.SetWindowText("gone");
    // The view is declared after the frame, so it is destroyed first; detaching it here means the
    // frame no longer holds it at that point.
    frame.SetView(nullptr);
}

TEST_F(ControlsTest, TheViewChoosesTheCursorBeforeEachMouseMessage)
{
    struct Armed : windowtest::RecordingWindow {
        using RecordingWindow::RecordingWindow;
        bool armed = true;
        std::vector<std::string> asked;
        // Records the hit-test code and the message for each ask. When not armed it returns false
        // and leaves the choice to the view, which then shows the arrow (checked below).
        bool OnSetCursor(Window*, unsigned hitTest, unsigned message) override
        {
            asked.push_back(std::to_string(hitTest) + " " + std::to_string(message));
            if (!armed)
                return false;
            SetCursor(hitTest == HTCLIENT ? StandardCursor::Cross : StandardCursor::Arrow);
            return true;
        }
    } view(app);
    view.SetClientSize({ 200, 100 });
    view.ShowWindow(true);
    app.ProcessEvents();
    InputInjector input;
    input.MouseMove(view, { 10, 10 });
    EXPECT_EQ(view.GetCursor(), StandardCursor::Cross);
    // The chosen standard cursor reaches the native canvas widget.
    EXPECT_EQ(view.Native().canvas->cursor().shape(), Qt::CrossCursor);
    input.MouseDown(view, MouseButton::Left, { 10, 10 });
    input.MouseMove(view, { 12, 10 }); // captured: not asked
    input.MouseUp(view, MouseButton::Left, { 12, 10 });
    view.armed = false;
    input.MouseMove(view, { 20, 10 });
    EXPECT_EQ(view.GetCursor(), StandardCursor::Arrow);
    // The first number is the hit-test code; 1 is the one the armed branch answered with Cross.
    // The second is the message: a move, the button press, then the move after release. Neither
    // the captured move nor the release was asked about.
    EXPECT_EQ(view.asked, (std::vector<std::string> { "1 512", "1 513", "1 512" }));
    // The move reached the view after the cursor was chosen.
    EXPECT_EQ(view.Only("move").size(), 3u);
}

TEST_F(ControlsTest, StaticsShowTheirTextAsTheOriginalDidAndControlsTakeTheTemplateFont)
{
    Panel listing(app,
        { "Program (OB1)", 20, 20, 120, 170, "Courier", 8, WS_POPUP | WS_CAPTION,
            {
                { 1, ControlKind::Static, "&Load && go", 5, 5, 100, 8 },
                { 2, ControlKind::Static, "Versión 3.0 & more", 5, 15, 100, 8, SS_NOPREFIX | SS_CENTER },
                { 1011, ControlKind::ListBox, "", 5, 30, 110, 130, WS_VSCROLL | LBS_NOINTEGRALHEIGHT },
            } });
    ASSERT_TRUE(listing.Create());
    // Reads the text the label widget actually shows, not what the program reads back.
    const auto shown = [&](int id) {
        return static_cast<QLabel*>(listing.GetDlgItem(id).Native()->widget.data())->text().toStdString();
    };
    // A single & marks the next letter as a mnemonic and is dropped; && shows as one &.
    EXPECT_EQ(shown(1), "Load & go");
    // SS_NOPREFIX shows & as written, and the accented letter passes through intact.
    EXPECT_EQ(shown(2), "Versión 3.0 & more");
    EXPECT_EQ(listing.GetDlgItemText(1), "&Load && go"); // the program reads back what it set
    // "Courier" 8 stands for the raster Courier: a fixed-pitch face, its units 8 x 13.
    EXPECT_EQ(listing.Units().BaseX(), 8);
    const QFont font = listing.GetDlgItem(1011).Native()->widget->font();
    EXPECT_TRUE(QFontInfo(font).fixedPitch());
    // Trace with base units 8 by 13: x 5 × 8 / 4 = 10 and (5 + 110) × 8 / 4 = 230; y 30 × 13 / 8 =
    // 48.75, rounded to 49, and (30 + 130) × 13 / 8 = 260.
    EXPECT_EQ(listing.GetDlgItem(1011).GetWindowRect(), (Rect { 10, 49, 230, 260 }));
}

TEST_F(ControlsTest, StringsAndPositionsAreExchangedBothWays)
{
    struct Strings : Panel {
        std::string day = "mon";
        std::string fruit = "cherry";
        std::string line = "=";
        int speed = 70;
        using Panel::Panel;
        void DoDataExchange(DataExchange& dx) override
        {
            dx.CBString(IdDays, day);
            dx.CBString(IdSorted, fruit);
            dx.LBString(IdList, line);
            dx.Slider(IdTrack, speed);
        }
    } strings(app);
    ASSERT_TRUE(strings.Create());
    strings.ShowWindow(true);
    app.ProcessEvents();
    // Pushes the fields into the controls.
    strings.UpdateData(false);
    // A list selects the first entry that starts with the text, in any case; a drop-down that
    // finds none shows the text itself.
    EXPECT_EQ(strings.GetDlgItem(IdDays).GetCurSel(), 1);
    EXPECT_EQ(strings.GetDlgItem(IdSorted).GetWindowText(), "cherry");
    // "=" is the start of "=\tQ0.0", the third entry.
    EXPECT_EQ(strings.GetDlgItem(IdList).GetCurSel(), 2);
    EXPECT_EQ(strings.GetDlgItem(IdTrack).GetPos(), 70);

    DialogDriver driver(strings, app.Modal());
    driver.Choose(IdDays, 0);
    driver.Type(IdSorted, "fig");
    driver.Choose(IdList, 0);
    driver.PressKey(IdTrack, VK_LEFT);
    // A list combo reads back the item's full text, a drop-down reads back what was typed, and
    // Left moved the trackbar from 70 to 69.
    ASSERT_TRUE(strings.UpdateData(true));
    EXPECT_EQ(strings.day, "Sunday");
    EXPECT_EQ(strings.fruit, "fig");
    EXPECT_EQ(strings.line, "LD\tI0.0");
    EXPECT_EQ(strings.speed, 69);
}

TEST_F(ControlsTest, AScrollViewIsAskedAboutTheCursorOverItsBarsToo)
{
    struct Scene : ScrollView {
        using ScrollView::ScrollView;
        std::vector<unsigned> asked;
        bool OnSetCursor(Window*, unsigned hitTest, unsigned) override
        {
            asked.push_back(hitTest);
            SetCursor(hitTest == HTCLIENT ? StandardCursor::Cross : StandardCursor::Arrow);
            return true;
        }
    } scene(app);
    scene.SetClientSize({ 200, 150 });
    // The content (1024 × 800) exceeds the client area (200 × 150), so the vertical bar is shown.
    scene.SetScrollSizes({ 1024, 800 });
    scene.ShowWindow(true);
    app.ProcessEvents();
    QScrollBar* bar = scene.Native().vBar;
    ASSERT_TRUE(bar && bar->isVisible());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    // The move is sent straight to the bar widget rather than through the canvas.
    QApplication::sendEvent(bar, &move);
    InputInjector input;
    input.MouseMove(scene, { 10, 10 });
    // The bar asks with HTVSCROLL and the canvas with HTCLIENT, in that order.
    EXPECT_EQ(scene.asked, (std::vector<unsigned> { HTVSCROLL, HTCLIENT }));
    EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
    // Each widget keeps the cursor chosen for its own hit-test: the arrow on the bar, the cross on
    // the drawing.
    EXPECT_EQ(scene.Native().canvas->cursor().shape(), Qt::CrossCursor);
}
