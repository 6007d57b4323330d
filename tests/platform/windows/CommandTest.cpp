// A frame run by a command table: enabling and check marks from update rules, menu items and
// toolbar buttons sharing one state, prompts in pane 0, tooltips, accelerators, the bars'
// own commands and their saved layout.
#include "WindowTestSupport.h"

#include "platform/dialogs/Dialog.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/services/Settings.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/FrameProbe.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/windows/AcceleratorTable.h"
#include "platform/windows/CommandTable.h"
#include "platform/windows/Control.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/Frame.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ModalLoop.h"
#include "platform/windows/StringTable.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

constexpr int IdLoad = 57601;
constexpr int IdLoadButton = 32810;
constexpr int IdUndo = 57643;
constexpr int IdRedo = 57644;
constexpr int IdRun = 32771;
constexpr int IdStop = 32772;
constexpr int IdState = 32825;
constexpr int IdTd200 = 32791;
constexpr int IdAbout = 32823;
constexpr int IdUnhandled = 32830;

const MenuTemplate Menu {
    MenuItem::Popup("&Program",
        {
            MenuItem::Command(IdLoad, "&Load Program...\tCtrl+A"),
            MenuItem::Command(IdUndo, "&Undo\tCtrl+Z"),
            MenuItem::Command(IdRedo, "&Redo\tCtrl+Y"),
        }),
    MenuItem::Popup("&PLC",
        {
            MenuItem::Command(IdRun, "&RUN"),
            MenuItem::Command(IdStop, "&STOP"),
            MenuItem::Command(IdTd200, "T&D 200"),
            MenuItem::Command(IdUnhandled, "&Unforce"),
        }),
    MenuItem::Popup("&View/Hide",
        { MenuItem::Command(ID_VIEW_TOOLBAR, "&Toolbar"),
            MenuItem::Command(ID_VIEW_STATUS_BAR, "&Status Bar") }),
};

const ToolbarTemplate Main { "129",
    { { IdLoadButton, "load" }, { IdLoad, "load" }, {}, { IdRun, "run" }, { IdStop, "stop" }, {},
        { IdState, "state" }, { IdAbout, "about" } } };
const ToolbarTemplate Drawing { "604", { { IdUnhandled, "state" } }, DockSide::Left };

const StringTable Strings {
    { AFX_IDS_IDLEMESSAGE, "Quarel" },
    { IdLoad, "Carga un programa en la memoria del PLC.\nCarga PLC" },
    { IdLoadButton, "Loads a program in the memory of the PLC.\nLoad PLC" },
    { IdRun, "Ejecuta el programa en memoria.\nRUN" },
    { IdState, "The state of the program is observed.\nState Program" },
    // A backslash where the break should be: all prompt, no tooltip.
    { IdAbout, "Write everything n\\Write everything" },
};

PictureRegistry MakePictures()
{
    PictureRegistry pictures;
    for (const char* name : { "load", "run", "stop", "state", "about" })
        pictures.Register(name, 21, 19, [](Dc& dc, int w, int h) {
            dc.FillRect({ 0, 0, w, h }, Brush::SolidBrush(Rgb(0, 128, 0)));
        });
    return pictures;
}

// What the program keeps and its commands change.
struct Plc {
    bool running = false;
    bool programStatus = false;
    std::vector<std::string> ran;
};

struct CommandTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    PictureRegistry pictures = MakePictures();
    Frame frame { app, "Quarel" };
    windowtest::RecordingWindow view { app };
    Plc plc;

    CommandTest()
    {
        const CommandTable commands {
            { IdLoad, [this] { plc.ran.push_back("load"); }, [this](CmdUI& ui) { ui.Enable(!plc.running); } },
            { IdLoadButton, [this] { plc.ran.push_back("load"); },
                [this](CmdUI& ui) { ui.Enable(!plc.running); } },
            { IdUndo, [this] { plc.ran.push_back("undo"); } },
            { IdRun,
                [this] {
                    plc.ran.push_back("run");
                    plc.running = true;
                    frame.CheckCommand(IdRun, true);
                    frame.CheckCommand(IdStop, false);
                } },
            { IdStop,
                [this] {
                    plc.ran.push_back("stop");
                    plc.running = false;
                    frame.CheckCommand(IdRun, false);
                    frame.CheckCommand(IdStop, true);
                } },
            { IdTd200, [this] { frame.CheckCommand(IdTd200, true); } },
            { IdState, [this] { plc.programStatus = !plc.programStatus; },
                [this](CmdUI& ui) { ui.SetCheck(plc.programStatus); } },
            { IdAbout, [this] { plc.ran.push_back("about"); } },
        };
        commands.BindTo(view);
        frame.SetMenu(Menu);
        frame.AddToolbar(Main, pictures);
        frame.AddToolbar(Drawing, pictures);
        frame.SetStatusPanes({ { 0, 0, "Quarel" }, { 1, 55, "STOP" } });
        frame.SetStrings(Strings);
        frame.SetAccelerators(
            { { 'Z', FCONTROL, IdUndo }, { VK_BACK, FALT, IdUndo }, { 'L', FCONTROL, IdLoad } });
        frame.SetView(&view);
        frame.Resize({ 640, 480 });
        frame.ShowWindow(true);
        frame.CheckCommand(IdStop, true);
        app.ProcessEvents();
    }
};

} // namespace

TEST(StringTable, ACommandsStringSplitsIntoPromptAndTooltip)
{
    struct Case {
        const char* text;
        const char* prompt;
        const char* tooltip;
    };
    const Case cases[] = {
        { "Loads a program.\nLoad PLC", "Loads a program.", "Load PLC" },
        { "Save configuration", "Save configuration", "" },
        { "Write everything n\\Write everything", "Write everything n\\Write everything", "" },
        { "\nOnly a tip", "", "Only a tip" },
        { "a\nb\nc", "a", "b\nc" },
    };
    for (const Case& c : cases) {
        const StringTable table { { 7, c.text } };
        EXPECT_EQ(table.Prompt(7), c.prompt) << c.text;
        EXPECT_EQ(table.Tooltip(7), c.tooltip) << c.text;
    }
    const StringTable empty;
    EXPECT_EQ(empty.Get(7), "");
    EXPECT_EQ(empty.Prompt(7), "");
}

TEST(AcceleratorTable, AKeyIsFoundOnlyWithItsOwnModifiers)
{
    AcceleratorTable keys { { 'Z', FCONTROL, IdUndo }, { VK_DELETE, FSHIFT, 57635 },
        { VK_F1 + 5, 0, 57680 } };
    EXPECT_EQ(keys.Find('Z', FCONTROL), IdUndo);
    EXPECT_EQ(keys.Find('Z', 0), 0);
    EXPECT_EQ(keys.Find('Z', FCONTROL | FSHIFT), 0);
    EXPECT_EQ(keys.Find(VK_DELETE, FSHIFT), 57635);
    EXPECT_EQ(keys.Find(VK_F1 + 5, 0), 57680);
    keys.Add({ 'Z', FCONTROL, IdRedo });
    EXPECT_EQ(keys.Find('Z', FCONTROL), IdRedo);
    EXPECT_EQ(keys.Entries().size(), 3u);
}

TEST_F(CommandTest, UpdateRulesEnableCommandsAndCommandsWithoutHandlerAreGreyed)
{
    EXPECT_TRUE(IsMenuItemEnabled(frame, IdLoad));
    EXPECT_TRUE(IsMenuItemEnabled(frame, IdRun));
    EXPECT_FALSE(IsMenuItemEnabled(frame, IdUnhandled)); // nobody handles it
    EXPECT_FALSE(IsMenuItemEnabled(frame, IdRedo));
    EXPECT_TRUE(IsToolbarButtonEnabled(frame, 0, IdLoadButton));

    // The state changes behind the frame's back: an open menu shows it, the toolbar follows
    // once the program is idle.
    plc.running = true;
    EXPECT_FALSE(IsMenuItemEnabled(frame, IdLoad));
    view.SetTimer(1, 0);
    app.Modal().RunForTicks(1);
    app.ProcessEvents();
    EXPECT_FALSE(IsToolbarButtonEnabled(frame, 0, IdLoadButton));

    // A disabled command does not run, however it is chosen.
    EXPECT_FALSE(frame.OnCommand(IdLoad));
    EXPECT_TRUE(ChooseMenuItem(frame, IdLoad));
    EXPECT_TRUE(plc.ran.empty());
    plc.running = false;
    ClickToolbarButton(frame, 0, IdStop);
    EXPECT_TRUE(ChooseMenuItem(frame, IdLoad));
    EXPECT_EQ(plc.ran, (std::vector<std::string> { "stop", "load" }));
}

TEST_F(CommandTest, MenuItemAndToolbarButtonWithOneIdShareTheirState)
{
    // Direct check marks show on the menu item and as the pressed button.
    EXPECT_TRUE(IsMenuItemChecked(frame, IdStop));
    EXPECT_TRUE(IsToolbarButtonPressed(frame, 0, IdStop));
    EXPECT_FALSE(IsToolbarButtonPressed(frame, 0, IdRun));
    ClickToolbarButton(frame, 0, IdRun);
    EXPECT_TRUE(IsMenuItemChecked(frame, IdRun));
    EXPECT_FALSE(IsMenuItemChecked(frame, IdStop));
    EXPECT_TRUE(IsToolbarButtonPressed(frame, 0, IdRun));
    EXPECT_FALSE(IsToolbarButtonPressed(frame, 0, IdStop));
    // Choosing a checked item does not clear its mark: only the program does.
    ChooseMenuItem(frame, IdRun);
    EXPECT_TRUE(frame.IsCommandChecked(IdRun));

    // A mark set by an update rule is the same state as a direct one.
    ClickToolbarButton(frame, 0, IdState);
    app.ProcessEvents();
    EXPECT_TRUE(IsToolbarButtonPressed(frame, 0, IdState));
    EXPECT_TRUE(frame.IsCommandChecked(IdState));
    ClickToolbarButton(frame, 0, IdState);
    app.ProcessEvents();
    EXPECT_FALSE(IsToolbarButtonPressed(frame, 0, IdState));

    // A command with no toolbar button keeps its mark on the menu item.
    ChooseMenuItem(frame, IdTd200);
    EXPECT_TRUE(IsMenuItemChecked(frame, IdTd200));
}

TEST_F(CommandTest, TheHighlightedCommandsPromptShowsInPaneZeroThenTheIdleText)
{
    frame.SetPaneText(0, "S7-200");
    ASSERT_TRUE(HighlightMenuItem(frame, IdRun));
    EXPECT_EQ(frame.GetPaneText(0), "Ejecuta el programa en memoria.");
    HighlightMenuItem(frame, IdLoad);
    EXPECT_EQ(frame.GetPaneText(0), "Carga un programa en la memoria del PLC.");
    CloseMenus(frame);
    EXPECT_EQ(frame.GetPaneText(0), "Quarel"); // the idle text, not what the program wrote

    ASSERT_TRUE(HoverToolbarButton(frame, 0, IdLoadButton));
    EXPECT_EQ(frame.GetPaneText(0), "Loads a program in the memory of the PLC.");
    HoverToolbarButton(frame, 0, IdLoadButton, false);
    EXPECT_EQ(frame.GetPaneText(0), "Quarel");
    HoverToolbarButton(frame, 0, IdAbout);
    EXPECT_EQ(frame.GetPaneText(0), "Write everything n\\Write everything");
    EXPECT_EQ(frame.GetPaneText(1), "STOP"); // the other panes are the program's
}

TEST_F(CommandTest, TooltipsAreTheTextAfterTheLineBreak)
{
    EXPECT_EQ(ToolbarButtonTooltip(frame, 0, IdLoadButton), "Load PLC");
    EXPECT_EQ(ToolbarButtonTooltip(frame, 0, IdState), "State Program");
    EXPECT_EQ(ToolbarButtonTooltip(frame, 0, IdAbout), ""); // no line break, no tooltip
    EXPECT_EQ(ToolbarButtonTooltip(frame, 0, IdStop), ""); // no string at all
}

TEST_F(CommandTest, AcceleratorsRunEnabledCommandsBeforeTheViewSeesTheKey)
{
    InputInjector input;
    input.KeyDown(view, 'Z', MK_CONTROL, "\x1a");
    input.KeyUp(view, 'Z', MK_CONTROL);
    EXPECT_EQ(plc.ran, (std::vector<std::string> { "undo" }));
    EXPECT_TRUE(view.Only("keydown 90").empty());

    // A key only shown in a menu text is not bound: the view gets it.
    input.KeyDown(view, 'Y', MK_CONTROL, "\x19");
    EXPECT_EQ(view.Only("keydown 89").size(), 1u);

    // The key of a disabled command is taken and does nothing.
    plc.running = true;
    input.KeyDown(view, 'L', MK_CONTROL, "\x0c");
    EXPECT_EQ(plc.ran, (std::vector<std::string> { "undo" }));
    EXPECT_TRUE(view.Only("keydown 76").empty());
}

// A frame that opts in takes its keys in its tool windows too; a text field keeps the keys it
// edits with, a modal dialog keeps them all, and a frame that does not opt in is unchanged.
TEST_F(CommandTest, KeysReachTheFrameFromItsToolWindowsWhenItAsks)
{
    constexpr int IdField = 1000;
    const DialogTemplate tool { "Tool", 0, 0, 120, 40, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
        { { IdField, ControlKind::Edit, "I0.0", 5, 5, 60, 12, WS_TABSTOP } } };
    Dialog window(app, tool);
    ASSERT_TRUE(window.Create());
    window.ShowWindow(true);
    app.ProcessEvents();
    const auto selected = [&] {
        auto* field = qobject_cast<QLineEdit*>(window.GetDlgItem(IdField).Native()->widget.data());
        return field ? field->selectedText().toStdString() : std::string("?");
    };

    for (const AcceleratorReach reach : { AcceleratorReach::Frame, AcceleratorReach::FrameAndToolWindows }) {
        const bool reaches = reach == AcceleratorReach::FrameAndToolWindows;
        SCOPED_TRACE(reaches ? "tool windows too" : "frame only");
        frame.SetAccelerators({ { 'Z', FCONTROL, IdUndo }, { 'A', FCONTROL, IdLoad } }, reach);
        plc.ran.clear();
        InputInjector input;
        // From the frame, as ever.
        input.KeyDown(view, 'Z', MK_CONTROL, "\x1a");
        EXPECT_EQ(plc.ran, (std::vector<std::string> { "undo" }));
        // From the tool window's own surface.
        input.KeyDown(window, 'A', MK_CONTROL, "\x01");
        EXPECT_EQ(plc.ran.size(), reaches ? 2u : 1u);
        // In its text field Ctrl+A selects the field's text and runs nothing.
        DialogDriver driver(window, app.Modal());
        window.GetDlgItem(IdField).SetSel(-1, 0);
        const std::size_t before = plc.ran.size();
        driver.PressKey(IdField, 'A', MK_CONTROL);
        EXPECT_EQ(selected(), "I0.0");
        EXPECT_EQ(plc.ran.size(), before);
    }

    // Under a modal dialog the keys are the dialog's.
    ScriptedDialogs dialogs;
    app.SetDialogHandler(&dialogs);
    Dialog modal(app, tool);
    const std::size_t ranBefore = plc.ran.size();
    dialogs.Push([&](DialogDriver& user) {
        user.PressKey(IdField, 'A', MK_CONTROL);
        InputInjector().KeyDown(user.Target(), 'Z', MK_CONTROL, "\x1a");
        InputInjector().KeyDown(window, 'Z', MK_CONTROL, "\x1a");
        user.Click(IDCANCEL);
    });
    modal.DoModal();
    app.SetDialogHandler(nullptr);
    EXPECT_EQ(plc.ran.size(), ranBefore);
}

// An open menu or drop-down list keeps the frame's keys, and so does a window that is not the
// frame's: the keys run nothing there and reach the menu, list or window as they do without the
// frame's keys.
TEST_F(CommandTest, AnOpenMenuOrListAndOtherWindowsKeepTheFramesKeys)
{
    constexpr int IdDays = 1000;
    const DialogTemplate tool { "Tool", 0, 0, 120, 60, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION,
        { { IdDays, ControlKind::ComboBox, "", 5, 5, 60, 60, CBS_DROPDOWNLIST | WS_TABSTOP } } };
    Dialog window(app, tool);
    ASSERT_TRUE(window.Create());
    for (const char* day : { "Monday", "Tuesday", "Wednesday" })
        window.GetDlgItem(IdDays).AddString(day);
    window.ShowWindow(true);
    Frame other(app, "Morvane");
    windowtest::RecordingWindow otherView(app);
    other.SetView(&otherView);
    other.ShowWindow(true);
    app.ProcessEvents();
    auto* days = qobject_cast<QComboBox*>(window.GetDlgItem(IdDays).Native()->widget.data());
    ASSERT_NE(days, nullptr);

    // Counts the Ctrl+A and Ctrl+N presses that reach a widget.
    struct KeysSeen : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_A || key->key() == Qt::Key_N)
                    && key->modifiers() == Qt::ControlModifier)
                    ++count;
            }
            return false;
        }
    };
    InputInjector input;
    const auto pressBoth = [&input] {
        return input.PressKeyInOpenPopup('A', MK_CONTROL, "\x01")
            && input.PressKeyInOpenPopup('N', MK_CONTROL, "\x0e");
    };
    for (const AcceleratorReach reach : { AcceleratorReach::Frame, AcceleratorReach::FrameAndToolWindows }) {
        SCOPED_TRACE(reach == AcceleratorReach::FrameAndToolWindows ? "tool windows too" : "frame only");
        frame.SetAccelerators({ { 'A', FCONTROL, IdLoad }, { 'N', FCONTROL, IdUndo } }, reach);
        plc.ran.clear();

        // A menu of the frame's open.
        ASSERT_TRUE(HighlightMenuItem(frame, IdRun));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        KeysSeen inMenu;
        menu->installEventFilter(&inMenu);
        EXPECT_TRUE(pressBoth());
        EXPECT_EQ(inMenu.count, 2);
        EXPECT_EQ(plc.ran, std::vector<std::string> {});
        CloseMenus(frame);
        app.ProcessEvents();

        // The list of a combo box in a tool window dropped.
        days->showPopup();
        app.ProcessEvents();
        ASSERT_TRUE(days->view()->isVisible());
        KeysSeen inList;
        days->view()->installEventFilter(&inList);
        EXPECT_TRUE(pressBoth());
        EXPECT_EQ(inList.count, 2);
        EXPECT_EQ(plc.ran, std::vector<std::string> {});
        days->hidePopup();
        app.ProcessEvents();

        // Another frame's window.
        otherView.log.clear();
        input.KeyDown(otherView, 'A', MK_CONTROL, "\x01");
        EXPECT_EQ(otherView.Only("keydown 65").size(), 1u);
        EXPECT_EQ(plc.ran, std::vector<std::string> {});

        // The frame's own window still takes them.
        input.KeyDown(view, 'N', MK_CONTROL, "\x0e");
        EXPECT_EQ(plc.ran, std::vector<std::string> { "undo" });
    }
}

TEST_F(CommandTest, TheBarsOwnCommandsShowAndHideThemWithACheckMark)
{
    EXPECT_TRUE(IsMenuItemChecked(frame, ID_VIEW_TOOLBAR));
    EXPECT_TRUE(IsMenuItemChecked(frame, ID_VIEW_STATUS_BAR));
    ChooseMenuItem(frame, ID_VIEW_TOOLBAR);
    ChooseMenuItem(frame, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(frame.IsToolbarVisible(0));
    EXPECT_TRUE(frame.IsToolbarVisible(1)); // only the first toolbar is theirs
    EXPECT_FALSE(frame.IsStatusBarVisible());
    EXPECT_FALSE(IsMenuItemChecked(frame, ID_VIEW_TOOLBAR));
    EXPECT_FALSE(IsMenuItemChecked(frame, ID_VIEW_STATUS_BAR));
    ChooseMenuItem(frame, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(frame.IsToolbarVisible(0));

    // A program that maps the command itself takes it over.
    int own = 0;
    view.MapCommand(ID_VIEW_TOOLBAR, [&] { ++own; });
    ChooseMenuItem(frame, ID_VIEW_TOOLBAR);
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(frame.IsToolbarVisible(0));
}

TEST_F(CommandTest, TheToolbarLayoutIsSavedAndRestoredThroughTheSettingsStore)
{
    QTemporaryDir scratch;
    Settings store("Morvane", scratch.path().toStdString());
    frame.ShowToolbar(1, false);
    frame.SaveBarState(store, "AjustesDeBarrasDeHerrmientas");
    ASSERT_TRUE(
        Settings("Morvane", scratch.path().toStdString()).LoadBarState("AjustesDeBarrasDeHerrmientas"));

    Frame next(app, "Morvane");
    next.AddToolbar(Main, pictures);
    next.AddToolbar(Drawing, pictures);
    next.ShowWindow(true);
    EXPECT_FALSE(next.LoadBarState(store, "Nothing here"));
    EXPECT_TRUE(next.IsToolbarVisible(1));
    EXPECT_TRUE(next.LoadBarState(store, "AjustesDeBarrasDeHerrmientas"));
    EXPECT_FALSE(next.IsToolbarVisible(1));
    EXPECT_TRUE(next.IsToolbarVisible(0));
    // A blob from somewhere else is refused and changes nothing.
    EXPECT_FALSE(next.LoadBarState(std::vector<std::uint8_t> { 1, 2, 3, 4, 5 }));
    EXPECT_FALSE(next.IsToolbarVisible(1));
}
