/*
 * Exercises Frame through a fixture that builds one frame from three tables (a menu, a toolbar and
 * status panes), gives it a RecordingWindow as its view, sizes and shows it, then drains pending
 * events before each test. Tests read the built Qt widgets back through helper queries and
 * Native(). They drive input through InputInjector or the toolkit's own event entry points. They
 * check command routing from menus and toolbar buttons, the check marks and enable state shared by
 * one command id, and tool windows. They also check a refused close, the end of the event loop,
 * and a view and its frame being destroyed in either order.
 */
#include "WindowTestSupport.h"

#include "platform/drawing/PictureRegistry.h"
#include "platform/testing/FrameProbe.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ToolWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

// The toolkit's entry points for simulated display-server input.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
    Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
    int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
    const QString& text, bool autorep, ushort count);

using namespace platform;
using namespace platform::testing;

namespace {

// The tests rely on these ids being distinct and nonzero, since an empty toolbar entry reads back
// as id 0.
constexpr int IdDelete = 57600;
constexpr int IdLoad = 57601;
constexpr int IdExit = 57665;
constexpr int IdLadder = 32808;
constexpr int IdRun = 32771;
constexpr int IdStop = 32772;

// IdRun appears twice, once inside a nested popup, which MenuItemTexts reports only by its title
// with "..." appended.
const std::vector<MenuItem> Menu {
    MenuItem::Popup("&Program",
        {
            MenuItem::Command(IdDelete, "&Delete Program\tCtrl+N"),
            MenuItem::Command(IdLoad, "&Load Program...\tCtrl+A"),
            MenuItem::Separator(),
            MenuItem::Command(IdExit, "&Exit"),
        }),
    MenuItem::Popup("V&iew",
        {
            MenuItem::Command(IdLadder, "P&rogram KOP (OB1)"),
            MenuItem::Popup("&More", { MenuItem::Command(IdRun, "&RUN") }),
        }),
    MenuItem::Popup("&PLC", { MenuItem::Command(IdRun, "&RUN"), MenuItem::Command(IdStop, "&STOP") }),
};

// The empty entry sits between two buttons, and "missing" names a picture that MakePictures never
// registers, which the first test expects to yield a zero-width picture instead of a failure.
const ToolbarTemplate Toolbar { "Main", { { IdLoad, "open" }, {}, { IdRun, "run" }, { IdStop, "missing" } } };

// Pane texts are read back by index 0 to 3; out-of-range indices are tried in
// StatusPanesAreSetByTextAsPlainText.
const std::vector<StatusPane> Panes { { 0, 0, "Quarel" }, { 1, 55, "" }, { 2, 55, "0" },
    { 3, 55, "00:00:00" } };

// Registers only "open" and "run", each 21 by 19 and filled with one solid colour.
PictureRegistry MakePictures()
{
    PictureRegistry pictures;
    // fill returns a painter for one colour; the inner lambda captures the colour by value, so it
    // stays valid after fill returns.
    const auto fill = [](Colour c) {
        return [c](Dc& dc, int w, int h) { dc.FillRect({ 0, 0, w, h }, Brush::SolidBrush(c)); };
    };
    pictures.Register("open", 21, 19, fill(Rgb(200, 200, 0)));
    pictures.Register("run", 21, 19, fill(Rgb(0, 160, 0)));
    return pictures;
}

// Members are built in declaration order: the clock before the app that reads it, the pictures
// before the constructor's AddToolbar, and the frame before its view. They are destroyed in
// reverse, so the view goes before the frame.
struct FrameTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    PictureRegistry pictures = MakePictures();
    Frame frame { app, "Quarel" };
    windowtest::RecordingWindow view { app };
    // Names of the handlers that ran, in the order they ran.
    std::vector<std::string> routed;

    FrameTest()
    {
        // Menu, toolbar and panes are all set before the window is shown, and ProcessEvents
        // afterwards lets each test start with no queued events.
        frame.SetMenu(Menu);
        frame.AddToolbar(Toolbar, pictures);
        frame.SetStatusPanes(Panes);
        frame.SetView(&view);
        frame.Resize({ 640, 480 });
        frame.ShowWindow(true);
        app.ProcessEvents();
    }
};

} // namespace

TEST_F(FrameTest, MenusToolbarsAndPanesComeFromTheTables)
{
    EXPECT_EQ(frame.GetWindowText(), "Quarel");
    EXPECT_EQ(app.MainFrame(), &frame);
    EXPECT_EQ(MenuBarTitles(frame), (std::vector<std::string> { "&Program", "V&iew", "&PLC" }));
    EXPECT_EQ(MenuItemTexts(frame, 0),
        (std::vector<std::string> { "&Delete Program\tCtrl+N", "&Load Program...\tCtrl+A", "-", "&Exit" }));
    EXPECT_EQ(MenuItemTexts(frame, 1), (std::vector<std::string> { "P&rogram KOP (OB1)", "&More..." }));

    // The empty toolbar entry comes back as id 0, in its place between IdLoad and IdRun.
    EXPECT_EQ(ToolbarButtonIds(frame, 0), (std::vector<int> { IdLoad, 0, IdRun, IdStop }));
    EXPECT_EQ(ToolbarButtonPicture(frame, 0, IdRun).width, 21);
    EXPECT_EQ(ToolbarButtonPicture(frame, 0, IdRun).height, 19);
    EXPECT_EQ(ToolbarButtonPicture(frame, 0, IdStop).width, 0); // no such picture: a bare button

    ASSERT_EQ(frame.GetPaneCount(), 4);
    EXPECT_EQ(frame.GetPaneText(0), "Quarel");
    EXPECT_EQ(frame.GetPaneText(3), "00:00:00");
}

TEST_F(FrameTest, AMenuClosedWithEscapeGivesTheKeysBackToTheView)
{
    InputInjector input;
    QMainWindow* main = frame.Native().main;
    QMenuBar* bar = main->menuBar();
    QWindow* window = main->windowHandle();
    ASSERT_NE(window, nullptr);
    // The frame's window is made active and the view given focus, so keys arriving at the window
    // go to the view before any menu opens.
    main->activateWindow();
    view.SetFocus();
    app.ProcessEvents();
    // Keys typed where the display server sends them: to the frame's window.
    const auto type = [&](Qt::Key key) {
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1);
        app.ProcessEvents();
    };
    int timestamp = 1000;
    // Menus 0 and 2 are tried in turn; for each, the title is clicked, the popup closed with
    // Escape, and the next keys must still reach the view.
    for (const int menu : { 0, 2 }) {
        SCOPED_TRACE(menu);
        // A click on the menu's title opens it; Escape closes it.
        const QPoint title = bar->mapTo(main, bar->actionGeometry(bar->actions().at(menu)).center());
        for (const QEvent::Type press : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            // Press then release on the title; each event gets a later timestamp, 1010 and 1020
            // for the first menu, then 1030 and 1040.
            qt_handleMouseEvent(window, title, main->mapToGlobal(title),
                press == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, press,
                Qt::NoModifier, timestamp += 10);
            app.ProcessEvents();
        }
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        // Escape is delivered to the open popup itself; ASSERT stops the test if that failed, as
        // the popup would then stay open.
        ASSERT_TRUE(input.PressKeyInOpenPopup(VK_ESCAPE));
        app.ProcessEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

        // Clears the log so that only keys typed after the popup closed are compared.
        view.log.clear();
        type(Qt::Key_Delete);
        type(Qt::Key_Right);
        // Right is a key the menu bar could use to move between titles, so seeing it in the view
        // shows that the bar no longer holds the keys.
        EXPECT_EQ(view.Only("keydown"),
            (std::vector<std::string> { "keydown " + std::to_string(VK_DELETE) + " 1 0",
                "keydown " + std::to_string(VK_RIGHT) + " 1 0" }));
    }
}

TEST_F(FrameTest, ABarMayStartARowOfItsOwn)
{
    frame.AddToolbar({ "Same row", { { IdRun, "run" } } }, pictures);
    // The trailing true asks for a new row; the first added bar has no such flag and so shares the
    // row of the table's toolbar.
    frame.AddToolbar({ "Next row", { { IdStop, "run" } }, DockSide::Top, true }, pictures);
    app.ProcessEvents();
    const auto& bars = frame.Native().toolbars;
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1]->y(), bars[0]->y());
    EXPECT_GT(bars[2]->y(), bars[0]->y());
}

TEST_F(FrameTest, StatusPanesAreSetByTextAsPlainText)
{
    frame.SetPaneText(1, "RUN-Exp");
    frame.SetPaneText(2, "12345", false);
    frame.SetPaneText(0, "<b>S7-200</b>");
    // Indices 4 and -1 are outside the four panes and are ignored; reading index 4 then gives an
    // empty string.
    frame.SetPaneText(4, "nowhere");
    frame.SetPaneText(-1, "nowhere");
    EXPECT_EQ(frame.GetPaneText(1), "RUN-Exp");
    EXPECT_EQ(frame.GetPaneText(2), "12345");
    // Markup is kept as literal text, not rendered.
    EXPECT_EQ(frame.GetPaneText(0), "<b>S7-200</b>");
    EXPECT_EQ(frame.GetPaneText(4), "");
}

TEST_F(FrameTest, AChosenCommandGoesToTheViewFirstThenToTheFrame)
{
    view.MapCommand(IdLoad, [&] { routed.push_back("view load"); });
    view.MapCommand(IdRun, [&] { routed.push_back("view run"); });
    frame.MapCommand(IdRun, [&] { routed.push_back("frame run"); });
    frame.MapCommand(IdExit, [&] { routed.push_back("frame exit"); });

    // IdLoad has only a view handler; IdExit has only a frame handler; for IdRun, which both
    // handle, the toolbar click runs only the view's handler, so routing stops at the first
    // handler found.
    EXPECT_TRUE(ChooseMenuItem(frame, IdLoad));
    EXPECT_TRUE(ChooseMenuItem(frame, IdExit));
    EXPECT_TRUE(ClickToolbarButton(frame, 0, IdRun));
    EXPECT_TRUE(ClickToolbarButton(frame, 0, IdLoad));
    EXPECT_FALSE(frame.SendCommand(IdDelete)); // nobody handles it
    EXPECT_EQ(routed, (std::vector<std::string> { "view load", "frame exit", "view run", "view load" }));
    EXPECT_EQ(view.GetParentFrame(), &frame);
    EXPECT_EQ(frame.GetActiveView(), &view);
}

TEST_F(FrameTest, CheckMarksChangeOnlyWhenTheProgramSetsThem)
{
    // IdRun gets a handler so its choice is routed; IdStop has none, yet the mark that
    // CheckCommand set on it must survive being chosen.
    frame.MapCommand(IdRun, [] {});
    frame.CheckCommand(IdStop, true);
    ChooseMenuItem(frame, IdStop);
    EXPECT_TRUE(frame.IsCommandChecked(IdStop));
    ChooseMenuItem(frame, IdRun);
    // Neither the menu choice nor the toolbar click may set IdRun's mark by themselves.
    ClickToolbarButton(frame, 0, IdRun);
    EXPECT_FALSE(frame.IsCommandChecked(IdRun));
    frame.CheckCommand(IdRun, true);
    frame.CheckCommand(IdStop, false);
    EXPECT_TRUE(frame.IsCommandChecked(IdRun));
    EXPECT_FALSE(frame.IsCommandChecked(IdStop));
}

TEST_F(FrameTest, MenuItemsWithOneIdKeepTheirOwnTextsAndShareTheirState)
{
    frame.SetMenu({
        MenuItem::Popup("&Help", { MenuItem::Command(IdStop, "&Search the Internet!") }),
        MenuItem::Popup("About", { MenuItem::Command(IdStop, "&About Quarel") }),
    });
    EXPECT_EQ(MenuItemTexts(frame, 0), (std::vector<std::string> { "&Search the Internet!" }));
    EXPECT_EQ(MenuItemTexts(frame, 1), (std::vector<std::string> { "&About Quarel" }));

    // Both items and the toolbar button follow the one command.
    bool enabled = false;
    frame.MapCommand(IdStop, [&] { routed.push_back("stop"); });
    // UpdateCommandUI asks this handler once for the id, and every item and button bound to IdStop
    // takes its result.
    frame.MapUpdate(IdStop, [&](CmdUI& ui) { ui.Enable(enabled); });
    frame.UpdateCommandUI();
    std::vector<QAction*> items;
    // Gathers every item of every popup; this menu yields exactly two.
    for (QAction* popup : frame.Native().main->menuBar()->actions())
        for (QAction* item : popup->menu()->actions())
            items.push_back(item);
    ASSERT_EQ(items.size(), 2u);
    // Two distinct QActions, which is how each keeps its own text while sharing state.
    EXPECT_NE(items[0], items[1]);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_FALSE(IsToolbarButtonEnabled(frame, 0, IdStop));
    enabled = true;
    // The mark is set through CheckCommand, not the update handler, and must still show on both
    // items and as a pressed toolbar button.
    frame.CheckCommand(IdStop, true);
    frame.UpdateCommandUI();
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_TRUE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_TRUE(IsToolbarButtonPressed(frame, 0, IdStop));
    // Triggering either item routes to the single handler for IdStop.
    items[1]->trigger();
    EXPECT_EQ(routed, (std::vector<std::string> { "stop" }));
    EXPECT_TRUE(items[1]->isChecked()) << "choosing an item does not change its mark";

    // A menu built again keeps one item per entry.
    frame.SetMenu({ MenuItem::Popup("&Help", { MenuItem::Command(IdStop, "&Stop") }) });
    EXPECT_EQ(MenuItemTexts(frame, 0), (std::vector<std::string> { "&Stop" }));
    // The toolbar button keeps routing after the menu has been replaced.
    EXPECT_TRUE(ClickToolbarButton(frame, 0, IdStop));
}

TEST_F(FrameTest, ToolWindowsHideOnCloseAndComeBack)
{
    // Clears the ladder check mark on close, then lets the base OnClose hide the window.
    struct LadderWindow : ToolWindow {
        Frame& frame;
        LadderWindow(App& app, Frame& frame)
            : ToolWindow(app, "KOP")
            , frame(frame)
        {
        }
        void OnClose() override
        {
            frame.CheckCommand(IdLadder, false);
            ToolWindow::OnClose();
        }
    };
    LadderWindow ladder(app, frame);
    ladder.SetClientSize({ 240, 270 });
    EXPECT_FALSE(ladder.IsWindowVisible()); // made hidden
    EXPECT_EQ(ladder.GetWindowText(), "KOP");
    // The command shows the window and sets the mark; closing clears it, so the mark follows
    // visibility.
    frame.MapCommand(IdLadder, [&] {
        ladder.ShowWindow(true);
        frame.CheckCommand(IdLadder, true);
    });

    InputInjector input;
    // Two rounds show that a closed tool window can be shown again and closed again.
    for (int round = 0; round < 2; ++round) {
        ChooseMenuItem(frame, IdLadder);
        app.ProcessEvents();
        EXPECT_TRUE(ladder.IsWindowVisible());
        EXPECT_TRUE(frame.IsCommandChecked(IdLadder));
        input.CloseBox(ladder);
        EXPECT_FALSE(ladder.IsWindowVisible());
        EXPECT_FALSE(frame.IsCommandChecked(IdLadder));
    }
    // The frame is still there.
    EXPECT_TRUE(frame.IsWindowVisible());
}

TEST_F(FrameTest, AFrameThatRefusesToCloseStays)
{
    // OnClose is the frame's close hook; skipping the base call keeps the window open, and asked
    // counts each close attempt.
    struct AskingFrame : Frame {
        using Frame::Frame;
        bool allow = false;
        int asked = 0;
        void OnClose() override
        {
            ++asked;
            if (allow)
                Frame::OnClose();
        }
    };
    AskingFrame other(app, "Other");
    other.ShowWindow(true);
    InputInjector input;
    input.CloseBox(other);
    EXPECT_EQ(other.asked, 1);
    EXPECT_TRUE(other.IsWindowVisible());
    other.allow = true;
    input.CloseBox(other);
    EXPECT_FALSE(other.IsWindowVisible());
}

TEST_F(FrameTest, ClosingTheMainFrameEndsTheEventLoop)
{
    InputInjector input;
    // Queued with zero delay so it runs only once app.Run has started its loop.
    QTimer::singleShot(0, [&] { input.CloseBox(frame); });
    // Ends by itself; a hidden tool window does not keep the program alive.
    ToolWindow tool(app, "TD200");
    // Run returns 0 once the main frame closes, even though a hidden tool window still exists.
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(frame.IsWindowVisible());
}

TEST_F(FrameTest, TheViewGoesBeforeTheFrameOrAfterIt)
{
    auto second = std::make_unique<windowtest::RecordingWindow>(app);
    // Giving the frame a second view detaches the first.
    frame.SetView(second.get());
    EXPECT_EQ(view.GetParentFrame(), nullptr);
    // Destroying the active view clears the frame's pointer, so commands find no handler.
    second.reset();
    EXPECT_EQ(frame.GetActiveView(), nullptr);
    EXPECT_FALSE(frame.SendCommand(IdRun));

    // A main frame destroyed while its view and a shown tool window are still alive.
    auto late = std::make_unique<Frame>(app, "Late");
    windowtest::RecordingWindow kept(app);
    late->SetView(&kept);
    app.SetMainFrame(late.get());
    ToolWindow owned(app, "Status table");
    owned.ShowWindow(true);
    late.reset();
    // The view outlives its frame and is left with no parent.
    EXPECT_EQ(kept.GetParentFrame(), nullptr);
    kept.Invalidate(true); // still usable
    // A tool window that outlives its owner is left without a window, harmlessly.
    owned.ShowWindow(true);
    owned.Invalidate(true);
    owned.SetTimer(2, 500);
    EXPECT_FALSE(owned.IsWindowVisible());
    // Makes the fixture's frame main again, so the app's main frame is a live frame for the rest
    // of the fixture.
    app.SetMainFrame(&frame);
}
