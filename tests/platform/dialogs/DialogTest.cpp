// A dialog built from a small template: where its controls stand, data exchange both ways,
// the framework's validation messages, and the ways a modal run ends.
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/timers/SteadyClock.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowNative.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <climits>

using namespace platform;
using namespace platform::testing;

namespace {

constexpr int IdCount = 1000;
constexpr int IdName = 1001;
constexpr int IdFast = 1002;
constexpr int IdLeft = 1003;
constexpr int IdRight = 1004;
constexpr int IdDay = 1005;

const DialogTemplate PumpTemplate {
    "Pump",
    0,
    0,
    200,
    100,
    "MS Sans Serif",
    8,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    {
        { IDC_STATIC, ControlKind::Static, "&Count:", 7, 9, 30, 8 },
        { IdCount, ControlKind::Edit, "", 40, 7, 40, 14, WS_TABSTOP },
        { IdName, ControlKind::Edit, "", 40, 25, 80, 14, WS_TABSTOP },
        { IdFast, ControlKind::AutoCheckBox, "&Fast", 7, 45, 60, 10, WS_TABSTOP },
        { IdLeft, ControlKind::AutoRadioButton, "Left", 7, 60, 40, 10, WS_GROUP },
        { IdRight, ControlKind::AutoRadioButton, "Right", 50, 60, 40, 10 },
        { IdDay, ControlKind::ComboBox, "", 100, 45, 60, 50, CBS_DROPDOWNLIST | WS_GROUP,
            { "Sunday", "Monday", "Tuesday" } },
        { IDOK, ControlKind::PushButton, "OK", 143, 7, 50, 14, BS_DEFPUSHBUTTON },
        { IDCANCEL, ControlKind::PushButton, "Cancel", 143, 24, 50, 14 },
    },
};

struct PumpDlg : Dialog {
    int count = 5;
    std::string name = "Pump";
    int fast = 1;
    int side = 1;
    int day = 2;

    explicit PumpDlg(App& app)
        : Dialog(app, PumpTemplate)
    {
    }
    void DoDataExchange(DataExchange& dx) override
    {
        dx.Text(IdCount, count);
        dx.MinMaxInt(count, 1, 99);
        dx.Text(IdName, name);
        dx.MaxChars(name, 8);
        dx.Check(IdFast, fast);
        dx.Radio(IdLeft, side);
        dx.CBIndex(IdDay, day);
    }
};

struct DialogTest : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    PumpDlg dlg { app };

    DialogTest()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetDialogHandler(&dialogs);
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }
};

} // namespace

TEST(DialogUnits, BaseUnitsComeFromTheTableOfTemplateFonts)
{
    struct Case {
        const char* face;
        int points;
        int baseX;
        int baseY;
    };
    const Case cases[] = {
        { "MS Sans Serif", 8, 6, 13 }, { "MS SANS SERIF", 8, 6, 13 }, { "MS Shell Dlg", 8, 6, 13 },
        { "Courier", 8, 8, 13 }, { "Arial", 16, 12, 26 }, // not in the table: MS Sans Serif 8 scaled
        { "MS Sans Serif", 0, 1, 2 }, // a nonsense size still gives usable units
    };
    for (const Case& c : cases) {
        const DialogUnits units(c.face, c.points);
        EXPECT_EQ(units.BaseX(), c.baseX) << c.face << " " << c.points;
        EXPECT_EQ(units.BaseY(), c.baseY) << c.face << " " << c.points;
    }
    // One unit is 1.5 px across and 1.625 px down; halves round away from zero.
    const DialogUnits units("MS Sans Serif", 8);
    EXPECT_EQ(units.ToPixels(291, 191, 0, 0), (Rect { 437, 310, 437, 310 }));
    EXPECT_EQ(units.ToPixels(143, 7, 50, 14), (Rect { 215, 11, 290, 34 }));
    EXPECT_EQ(units.ToPixelsX(-3), -5);
    EXPECT_EQ(units.ToPixelsY(4), 7);
}

TEST_F(DialogTest, ControlsStandWhereTheTemplatePutsThemInPixels)
{
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(dlg.GetClientRect(), (Rect { 0, 0, 300, 163 }));
        EXPECT_EQ(dlg.GetWindowText(), "Pump");
        EXPECT_EQ(dlg.GetDlgItem(IdCount).GetWindowRect(), (Rect { 60, 11, 120, 34 }));
        EXPECT_EQ(dlg.GetDlgItem(IdName).GetWindowRect(), (Rect { 60, 41, 180, 64 }));
        EXPECT_EQ(dlg.GetDlgItem(IDOK).GetWindowRect(), (Rect { 215, 11, 290, 34 }));
        EXPECT_EQ(dlg.GetDlgItem(IDCANCEL).GetWindowRect(), (Rect { 215, 39, 290, 62 }));
        // A combo box is as high as one line; its template height is the dropped list's.
        const Rect combo = dlg.GetDlgItem(IdDay).GetWindowRect();
        EXPECT_EQ(combo.left, 150);
        EXPECT_EQ(combo.top, 73);
        EXPECT_EQ(combo.Width(), 90);
        EXPECT_LT(combo.Height(), 81);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Shown(), (std::vector<std::string> { "Pump" }));
    EXPECT_EQ(dialogs.LeftOpen(), 0);
}

TEST_F(DialogTest, MembersReachTheControlsAndComeBackOnOk)
{
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(dlg.GetDlgItemText(IdCount), "5");
        EXPECT_EQ(dlg.GetDlgItemText(IdName), "Pump");
        EXPECT_EQ(dlg.IsDlgButtonChecked(IdFast), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IdLeft), 0);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IdRight), 1);
        EXPECT_EQ(dlg.GetDlgItem(IdDay).GetWindowText(), "Tuesday");
        // The first control that takes the focus has it.
        EXPECT_EQ(dlg.GetFocusControl().GetDlgCtrlID(), IdCount);

        user.Type(IdCount, "42");
        user.Type(IdName, "Valve");
        user.ClickAt(IdFast, { 85, 8 }); // far right of the box's rectangle, past its text
        user.Click(IdLeft);
        user.Choose(IdDay, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.count, 42);
    EXPECT_EQ(dlg.name, "Valve");
    EXPECT_EQ(dlg.fast, 0);
    EXPECT_EQ(dlg.side, 0);
    EXPECT_EQ(dlg.day, 0);
    EXPECT_TRUE(boxes.Shown().empty());
    // The controls are gone with the run.
    EXPECT_FALSE(dlg.GetDlgItem(IdCount));
}

TEST_F(DialogTest, AnOutOfRangeNumberIsRefusedWithTheFrameworksMessageAndTheDialogStaysOpen)
{
    dialogs.Push([&](DialogDriver& user) {
        user.Type(IdCount, "120");
        user.Type(IdName, "Valve");
        user.Click(IDOK);
        EXPECT_FALSE(dlg.HasEnded());
        // The number was stored before its check refused it; the fields after it were not read.
        EXPECT_EQ(dlg.count, 120);
        EXPECT_EQ(dlg.name, "Pump");
        EXPECT_EQ(dlg.GetFocusControl().GetDlgCtrlID(), IdCount);

        user.Type(IdCount, "ten");
        user.PressKey(IdCount, VK_RETURN); // Enter presses the default button
        EXPECT_FALSE(dlg.HasEnded());
        EXPECT_EQ(dlg.count, 120);

        user.Type(IdCount, "12");
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.count, 12);
    EXPECT_EQ(dlg.name, "Valve");
    EXPECT_EQ(BoxTexts(),
        (std::vector<std::string> {
            "Please enter an integer between 1 and 99.", "Please enter an integer." }));
    EXPECT_EQ(boxes.Shown()[0].Caption, "Quarel");
    EXPECT_EQ(boxes.Shown()[0].Icon, MessageIcon::Exclamation);
}

TEST_F(DialogTest, CancelEscAndTheCloseBoxLeaveTheMembersAlone)
{
    enum class End { CancelButton, Escape, CloseBox };
    for (const End end : { End::CancelButton, End::Escape, End::CloseBox }) {
        dialogs.Push([&](DialogDriver& user) {
            user.Type(IdCount, "77");
            user.Click(IdLeft);
            if (end == End::CancelButton)
                user.Click(IDCANCEL);
            else if (end == End::Escape)
                user.PressKey(IdName, VK_ESCAPE);
            else
                dlg.OnClose();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.count, 5);
        EXPECT_EQ(dlg.side, 1);
    }
    EXPECT_EQ(dialogs.LeftOpen(), 0);
    // With no script left the run ends as Cancel and is counted.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Unscripted(), 1);
}

TEST_F(DialogTest, TheLengthLimitStopsTypingAndARefusedTextIsReported)
{
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(dlg.GetDlgItem(IdName).GetLimitText(), 8);
        user.Type(IdName, "Centrifugal");
        EXPECT_EQ(dlg.GetDlgItemText(IdName), "Centrifu");
        user.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.name, "Centrifu");

    // A longer text set by the program is kept whole, and refused when read back.
    struct LongName : PumpDlg {
        using PumpDlg::PumpDlg;
        bool OnInitDialog() override
        {
            PumpDlg::OnInitDialog();
            SetDlgItemText(IdName, "Centrifugal");
            return true;
        }
    } longName(app);
    dialogs.Push([&](DialogDriver& user) {
        EXPECT_EQ(longName.GetDlgItemText(IdName), "Centrifugal");
        user.Click(IDOK);
        EXPECT_EQ(longName.GetFocusControl().GetDlgCtrlID(), IdName);
        user.Click(IDCANCEL);
    });
    EXPECT_EQ(longName.DoModal(), IDCANCEL);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string> { "Please enter no more than 8 characters." }));
}

TEST_F(DialogTest, NumbersAreReadAsTheFrameworkReadThem)
{
    // Read straight from the edit of a modeless dialog, one text at a time.
    struct Numbers : Dialog {
        int whole = -1;
        double real = -1;
        Numbers(App& app)
            : Dialog(app,
                { "Numbers", 0, 0, 100, 40, "MS Sans Serif", 8, WS_POPUP,
                    { { 1, ControlKind::Edit, "", 5, 5, 40, 12 },
                        { 2, ControlKind::Edit, "", 5, 20, 40, 12 } } })
        {
        }
        void DoDataExchange(DataExchange& dx) override
        {
            dx.Text(1, whole);
            dx.Text(2, real);
            dx.MinMaxDouble(real, 0.5, 5.0);
        }
    } numbers(app);
    ASSERT_TRUE(numbers.Create());

    struct WholeCase {
        const char* text;
        bool accepted;
        int value;
    };
    const WholeCase wholes[] = {
        { "42", true, 42 },
        { " 42\t", true, 42 },
        { "+7", true, 7 },
        { "-13", true, -13 },
        { "007", true, 7 },
        { "0", true, 0 },
        { "99999999999", true, INT_MAX }, // the original's reader stopped at the end of the range
        { "", false, 0 },
        { "4 2", false, 0 },
        { "12abc", false, 0 },
        { "-0", false, 0 }, // a zero that does not start with "0" is no number to it
        { "0x10", false, 0 },
    };
    for (const WholeCase& c : wholes) {
        numbers.whole = -1;
        numbers.SetDlgItemText(1, c.text);
        numbers.SetDlgItemText(2, "1");
        const std::size_t before = boxes.Shown().size();
        EXPECT_EQ(numbers.UpdateData(true), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(numbers.whole, c.accepted ? c.value : -1) << '"' << c.text << '"';
        EXPECT_EQ(boxes.Shown().size(), before + (c.accepted ? 0 : 1)) << '"' << c.text << '"';
    }

    struct RealCase {
        const char* text;
        const char* message; // empty when accepted
        double value;
    };
    const RealCase reals[] = {
        { "2.5", "", 2.5 },
        { ".5", "", 0.5 },
        { " 5 ", "", 5.0 },
        { "1e0", "", 1.0 },
        { "0.4", "Please enter a number between 0.5 and 5.", 0.4 },
        { "2,5", "Please enter a number.", -1 },
        { ".0", "Please enter a number.", -1 },
        { "nan", "Please enter a number.", -1 },
        { "inf", "Please enter a number.", -1 },
    };
    for (const RealCase& c : reals) {
        numbers.real = -1;
        numbers.SetDlgItemText(1, "1");
        numbers.SetDlgItemText(2, c.text);
        const std::size_t before = boxes.Shown().size();
        EXPECT_EQ(numbers.UpdateData(true), *c.message == '\0') << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(numbers.real, c.value) << '"' << c.text << '"';
        if (*c.message != '\0') {
            ASSERT_EQ(boxes.Shown().size(), before + 1);
            EXPECT_EQ(boxes.Shown().back().Text, c.message);
        }
    }
    // Written the way the original printed it, whatever the user's locale.
    numbers.real = 2.5;
    numbers.UpdateData(false);
    EXPECT_EQ(numbers.GetDlgItemText(2), "2.5");
    numbers.real = 1.0;
    numbers.UpdateData(false);
    EXPECT_EQ(numbers.GetDlgItemText(2), "1");
}

TEST_F(DialogTest, ChangeNotificationsFollowTheOriginalsRules)
{
    int changes = 0;
    dlg.MapNotify(IdName, EN_CHANGE, [&] { ++changes; });
    dialogs.Push([&](DialogDriver& user) {
        // Writing the members notifies nothing, even where a text changes.
        dlg.name = "Tank";
        dlg.UpdateData(false);
        EXPECT_EQ(dlg.GetDlgItemText(IdName), "Tank");
        EXPECT_EQ(changes, 0);
        // The program's own text reports a change, even an equal one; so does each typed key.
        dlg.SetDlgItemText(IdName, "Tank");
        EXPECT_EQ(changes, 1);
        user.Type(IdName, "ab");
        EXPECT_EQ(changes, 3);
        user.Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, AnEditThatLosesTheFocusSaysSo)
{
    std::vector<int> left;
    dlg.MapNotify(IdCount, EN_KILLFOCUS, [&] { left.push_back(IdCount); });
    dlg.MapNotify(IdName, EN_KILLFOCUS, [&] { left.push_back(IdName); });
    dialogs.Push([&](DialogDriver& user) {
        // The dialog opens with the focus in its first edit.
        user.Type(IdName, "ab");
        EXPECT_EQ(left, std::vector<int> { IdCount });
        user.Type(IdCount, "7");
        EXPECT_EQ(left, (std::vector<int> { IdCount, IdName }));
        user.Click(IdFast);
        EXPECT_EQ(left, (std::vector<int> { IdCount, IdName, IdCount }));
        user.Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(DialogTest, ADialogEndedWhileItStartsIsNeverShownAndTimersTickInsideARun)
{
    struct Splash : Dialog {
        bool endAtOnce = false;
        int ticks = 0;
        Splash(App& app)
            : Dialog(app,
                { "", 0, 0, 291, 191, "MS Sans Serif", 8, WS_POPUP,
                    { { 1115, ControlKind::PushButton, "", 7, 159, 277, 25,
                        BS_DEFPUSHBUTTON | WS_HIDDEN } } })
        {
        }
        bool OnInitDialog() override
        {
            if (endAtOnce) {
                EndDialog(IDOK);
                return false;
            }
            SetTimer(4, 5000);
            return true;
        }
        void OnTimer(int) override
        {
            ++ticks;
            EndDialog(IDOK);
        }
    } splash(app);

    splash.endAtOnce = true;
    EXPECT_EQ(splash.DoModal(), IDOK);
    EXPECT_TRUE(dialogs.Shown().empty());

    splash.endAtOnce = false;
    dialogs.Push([&](DialogDriver& user) {
        // Enter presses the invisible default button, which has no handler: nothing happens.
        user.PressKey(0, VK_RETURN);
        EXPECT_FALSE(splash.HasEnded());
        user.RunTicks(1);
    });
    EXPECT_EQ(splash.DoModal(), IDOK);
    EXPECT_EQ(splash.ticks, 1);
    EXPECT_EQ(clock.NowMicroseconds(), 5'000'000);
}

TEST(DialogRealRun, AModalRunLastsUntilTheDialogEndsWithTimersTickingInside)
{
    SteadyClock steady;
    App app("Quarel", steady);
    struct Ticking : PumpDlg {
        int ticks = 0;
        using PumpDlg::PumpDlg;
        bool OnInitDialog() override
        {
            SetTimer(1, 0);
            return PumpDlg::OnInitDialog();
        }
        void OnTimer(int) override
        {
            if (++ticks == 3) {
                SetDlgItemText(IdCount, "33");
                OnOK();
            }
        }
    } dlg(app);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.ticks, 3);
    EXPECT_EQ(dlg.count, 33);
    // The run's window is gone with its timers; the dialog can run again.
    EXPECT_FALSE(app.Timers().IsRunning(dlg, 1));
    QTimer::singleShot(0, [&] { dlg.EndDialog(IDCANCEL); });
    dlg.ticks = 100;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The main frame closed while no event loop runs (the program's Exit chosen in a test) ends
// nothing and leaves nothing pending: a dialog run afterwards lasts until it is ended. Inside
// the program's loop the close still ends it.
TEST(DialogRealRun, ClosingTheMainFrameOutsideTheEventLoopLeavesLaterRunsAlone)
{
    ManualClock clock;
    App app("Quarel", clock);
    Frame frame(app, "Quarel");
    app.SetMainFrame(&frame);
    frame.ShowWindow(true);
    frame.DestroyWindow();

    PumpDlg dlg(app);
    QTimer::singleShot(0, [&] { dlg.EndDialog(IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    frame.ShowWindow(true);
    QTimer::singleShot(0, [&] { frame.DestroyWindow(); });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(frame.IsWindowVisible());
}

// The toolkit's entry point for simulated display-server keys (what its own test library uses).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
    const QString& text, bool autorep, ushort count);

namespace {

// Answers every real message box that comes up with a key, as a display server delivers it
// (Space acts on its release, Enter and Esc on their press), and notes where each box stood.
class BoxAnswerer {
public:
    explicit BoxAnswerer(int key)
        : key_(key)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(5);
    }

    struct Seen {
        QRect Frame;
        QWidget* Parent;
    };
    const std::vector<Seen>& Boxes() const { return seen_; }

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen_.push_back({ box->frameGeometry(), box->parentWidget() });
        const QString text = key_ == Qt::Key_Space ? " " : key_ == Qt::Key_Escape ? "\x1b" : "\r";
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, key_, Qt::NoModifier, text, false, 1);
        if (key_ == Qt::Key_Space)
            qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, key_, Qt::NoModifier, text, false, 1);
    }

    int key_;
    QTimer timer_;
    std::vector<Seen> seen_;
};

// A dialog whose OK checks its fields twice, as the scene's property dialogs do.
struct CheckedTwiceDlg : PumpDlg {
    using PumpDlg::PumpDlg;
    void OnOK() override
    {
        UpdateData(true);
        Dialog::OnOK();
    }
};

// Real message boxes over a frame and modal dialogs run by script.
struct RealBoxes : ::testing::Test {
    ManualClock clock;
    App app { "Quarel", clock };
    ScriptedDialogs dialogs;
    Frame frame { app, "Quarel" };

    RealBoxes()
    {
        app.SetDialogHandler(&dialogs);
        frame.Resize({ 500, 400 });
        frame.ShowWindow(true);
        frame.Native().main->move(20, 30);
        app.ProcessEvents();
    }
    static QWidget* Outer(Window& window) { return window.Native().outer->window(); }
};

} // namespace

TEST_F(RealBoxes, BoxesAndDialogsOpenCentredOverTheWindowThatRaisedThem)
{
    // The display server may have given the focus to no window at the moment (a box has just
    // closed): the window that raised them counts all the same. Centres agree within a window
    // frame's few pixels.
    const auto near
        = [](const QRect& a, const QRect& b) { return (a.center() - b.center()).manhattanLength() <= 4; };
    BoxAnswerer answer(Qt::Key_Return);
    QWidget* main = frame.Native().main;

    QApplication::setActiveWindow(nullptr);
    app.MessageBox("from the frame");
    ASSERT_EQ(answer.Boxes().size(), 1u);
    EXPECT_TRUE(near(answer.Boxes()[0].Frame, main->frameGeometry()));

    // A dialog moved away from the frame raises a box, then a dialog of its own.
    PumpDlg outer(app);
    PumpDlg inner(app);
    QRect outerFrame;
    QRect innerFrame;
    dialogs.Push([&](DialogDriver&) {
        Outer(outer)->move(300, 260);
        app.ProcessEvents();
        outerFrame = Outer(outer)->frameGeometry();
        QApplication::setActiveWindow(nullptr);
        app.MessageBox("from the dialog");
        QApplication::setActiveWindow(nullptr);
        inner.DoModal();
        outer.EndDialog(IDOK);
    });
    dialogs.Push([&](DialogDriver&) {
        innerFrame = Outer(inner)->frameGeometry();
        inner.EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    ASSERT_EQ(answer.Boxes().size(), 2u);
    EXPECT_TRUE(near(answer.Boxes()[1].Frame, outerFrame));
    EXPECT_EQ(answer.Boxes()[1].Parent, Outer(outer));
    EXPECT_TRUE(near(innerFrame, outerFrame));
    EXPECT_FALSE(near(outerFrame, main->frameGeometry()));
}

TEST_F(RealBoxes, ARefusedFieldsMessageClosesWithEnterSpaceOrEscOnceAndGivesTheFieldTheFocus)
{
    for (const int key : { Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape }) {
        SCOPED_TRACE(key);
        CheckedTwiceDlg dlg(app);
        BoxAnswerer answer(key);
        dialogs.Push([&](DialogDriver& user) {
            user.Type(IdCount, "120");
            user.Click(IDOK);
            // One message, though the OK checked the field twice; the key that closed it
            // (held: its repeats and its release reach the window below) acts on nothing else.
            EXPECT_EQ(answer.Boxes().size(), 1u);
            QWindow* below = Outer(dlg)->windowHandle();
            qt_handleKeyEvent(below, QEvent::KeyPress, key, Qt::NoModifier, {}, true, 1);
            qt_handleKeyEvent(below, QEvent::KeyRelease, key, Qt::NoModifier, {}, false, 1);
            app.ProcessEvents();
            EXPECT_EQ(answer.Boxes().size(), 1u);
            EXPECT_FALSE(dlg.HasEnded());
            EXPECT_EQ(dlg.GetFocusControl().GetDlgCtrlID(), IdCount);
            EXPECT_EQ(QApplication::activeWindow(), Outer(dlg));

            user.Type(IdCount, "12");
            user.PressKey(IdCount, VK_RETURN);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.count, 12);
    }
}

// Esc while a drop-down list is open closes the list and nothing else; the next Esc is the
// dialog's Cancel, as before. Both keys come as the display server sends them: the first to the
// open list, the second to the dialog's window.
TEST_F(DialogTest, EscWithAListOpenClosesTheListAloneAndTheNextEscTheDialog)
{
    InputInjector input;
    const auto escapeTwice = [&](Dialog& dialog) {
        auto* days = qobject_cast<QComboBox*>(dialog.GetDlgItem(IdDay).Native()->widget.data());
        ASSERT_NE(days, nullptr);
        dialog.GetDlgItem(IdDay).SetFocus();
        days->showPopup();
        app.ProcessEvents();
        ASSERT_TRUE(days->view()->isVisible());

        EXPECT_TRUE(input.PressKeyInOpenPopup(VK_ESCAPE, 0, "\x1b"));
        EXPECT_FALSE(days->view()->isVisible());
        EXPECT_FALSE(dialog.HasEnded());
        EXPECT_TRUE(dialog.Native().outer->isVisible());

        QWindow* window = dialog.Native().outer->window()->windowHandle();
        qt_handleKeyEvent(window, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", false, 1);
        qt_handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, "\x1b", false, 1);
        app.ProcessEvents();
        EXPECT_TRUE(dialog.HasEnded());
    };

    dialogs.Push([&](DialogDriver&) { escapeTwice(dlg); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.LeftOpen(), 0);

    PumpDlg modeless(app);
    ASSERT_TRUE(modeless.Create());
    modeless.ShowWindow(true);
    app.ProcessEvents();
    escapeTwice(modeless);
    EXPECT_FALSE(modeless.Native().outer->isVisible());
}
