/*
 * Checks App::MessageBox along two paths: a ScriptedMessageBoxes handler that answers from a queue
 * and records each request, and the real Qt box when no handler is set. BoxInTick opens a box on
 * its first timer tick and counts the ticks that re-enter while that box is open, using depth to
 * tell them apart from the first. A scripted answer may be held for a number of ticks, during
 * which the scheduler keeps dispatching and the manual clock moves on. Answers past the script, or
 * ones that are not among the box's buttons, fall back to the Esc answer or to the first button.
 */
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/timers/SteadyClock.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/App.h"
#include "platform/windows/Window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::ManualClock;
using platform::testing::ScriptedMessageBoxes;

namespace {

// A window whose timer handler opens a box on its first tick.
struct BoxInTick : Window {
    using Window::Window;
    // Counts every call, the opening tick included.
    int ticks = 0;
    // depth is 1 only while openBox runs, so ticks arriving then are counted as inside the box and
    // never open a second box from this path.
    int depth = 0;
    int ticksInsideBox = 0;
    int answer = 0;
    std::function<int()> openBox;
    std::function<void()> insideBox;
    void OnTimer(int) override
    {
        ++ticks;
        if (depth > 0) {
            ++ticksInsideBox;
            if (insideBox)
                insideBox();
            return;
        }
        ++depth;
        answer = openBox();
        --depth;
    }
};

} // namespace

TEST(MessageBox, ScriptedAnswersReachTheCallerAndEveryBoxIsRecorded)
{
    ManualClock clock;
    App app("Quarel", clock);
    ScriptedMessageBoxes boxes;
    app.SetMessageBoxHandler(&boxes);
    // Answers are taken in push order: the first box gets IDYES, the second IDRETRY.
    boxes.Push(IDYES);
    boxes.Push(IDRETRY);

    EXPECT_EQ(
        app.MessageBox("Place CPU in RUN mode?", "RUN", MessageButtons::YesNo, MessageIcon::Question), IDYES);
    // An empty caption, which the handler must see replaced by the application's title.
    EXPECT_EQ(
        app.MessageBox("<b>LD I0.0</b>", {}, MessageButtons::AbortRetryIgnore, MessageIcon::Stop), IDRETRY);
    // Past the script a box answers as Esc would, or with its first button when Esc cannot close it.
    EXPECT_EQ(app.MessageBox("x", {}, MessageButtons::OkCancel, MessageIcon::None), IDCANCEL);
    EXPECT_EQ(app.MessageBox("x", {}, MessageButtons::YesNo, MessageIcon::None), IDYES);
    // The last two boxes came after the script ran out.
    EXPECT_EQ(boxes.Unscripted(), 2);

    // Every box is recorded, whether or not it was scripted.
    ASSERT_EQ(boxes.Shown().size(), 4u);
    const MessageBoxRequest& first = boxes.Shown()[0];
    EXPECT_EQ(first.Caption, "RUN");
    EXPECT_EQ(first.Text, "Place CPU in RUN mode?");
    EXPECT_EQ(first.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(first.Icon, MessageIcon::Question);
    // No caption: the application's title.
    EXPECT_EQ(boxes.Shown()[1].Caption, "Quarel");
    EXPECT_EQ(boxes.Shown()[1].Icon, MessageIcon::Stop);
}

TEST(MessageBox, AnAnswerThatIsNotOneOfTheButtonsIsCaught)
{
    ManualClock clock;
    App app("Morvane", clock);
    ScriptedMessageBoxes boxes;
    app.SetMessageBoxHandler(&boxes);
    boxes.Push(IDOK);
    // IDOK is not a YesNoCancel answer, so the Esc answer IDCANCEL is returned instead and the
    // mismatch is counted.
    EXPECT_EQ(app.MessageBox("?", {}, MessageButtons::YesNoCancel, MessageIcon::Exclamation), IDCANCEL);
    EXPECT_EQ(boxes.Mismatched(), 1);
}

TEST(MessageBox, AnswerSetsOfEachButtonSet)
{
    // escape is 0 for button sets that Esc cannot close, which then answer with their first
    // button.
    const struct {
        MessageButtons buttons;
        std::vector<int> answers;
        int escape;
    } cases[] = {
        { MessageButtons::Ok, { IDOK }, IDOK },
        { MessageButtons::OkCancel, { IDOK, IDCANCEL }, IDCANCEL },
        { MessageButtons::YesNo, { IDYES, IDNO }, 0 },
        { MessageButtons::YesNoCancel, { IDYES, IDNO, IDCANCEL }, IDCANCEL },
        { MessageButtons::RetryCancel, { IDRETRY, IDCANCEL }, IDCANCEL },
        { MessageButtons::AbortRetryIgnore, { IDABORT, IDRETRY, IDIGNORE }, 0 },
    };
    for (const auto& c : cases) {
        // Tries every code from IDOK through IDNO, so each set is checked both for accepting its
        // own codes and for rejecting the others.
        for (int code = IDOK; code <= IDNO; ++code) {
            const bool expected = std::find(c.answers.begin(), c.answers.end(), code) != c.answers.end();
            EXPECT_EQ(IsAnswerOf(c.buttons, code), expected) << static_cast<int>(c.buttons) << " " << code;
        }
        EXPECT_EQ(EscapeAnswer(c.buttons), c.escape);
    }
}

TEST(MessageBox, ABoxHeldForThreeTicksSeesTheTimerThreeMoreTimes)
{
    ManualClock clock;
    App app("Quarel", clock);
    ScriptedMessageBoxes boxes;
    app.SetMessageBoxHandler(&boxes);
    // IDOK is held for 3 ticks: the box stays open through three more dispatches before it
    // answers.
    boxes.Push(IDOK, 3);

    BoxInTick view(app);
    view.openBox = [&] { return app.MessageBox("Error", {}, MessageButtons::Ok, MessageIcon::Exclamation); };
    view.SetTimer(1, 0);
    // Advances to the first due time and dispatches once; the held box then drives 3 more ticks
    // inside itself, so 1 + 3 = 4 ticks in all.
    clock.AdvanceTo(*app.Timers().NextDue());
    app.Timers().DispatchDue();

    EXPECT_EQ(view.ticks, 4);
    EXPECT_EQ(view.ticksInsideBox, 3);
    EXPECT_EQ(view.answer, IDOK);
    // The held ticks took the clock along: three system ticks after the first.
    EXPECT_EQ(clock.NowMicroseconds(), 4 * TimerScheduler::SystemTickMicroseconds);
}

TEST(MessageBox, BoxesOpenedInsideAHeldBoxTakeTheNextScriptedAnswers)
{
    ManualClock clock;
    App app("Quarel", clock);
    ScriptedMessageBoxes boxes;
    app.SetMessageBoxHandler(&boxes);
    // The outer box is held for two ticks. The first tick inside opens the YesNo box, which takes
    // IDNO, the next entry, so the script ends up empty.
    boxes.Push(IDOK, 2);
    boxes.Push(IDNO);

    BoxInTick view(app);
    int innerAnswer = 0;
    view.openBox = [&] { return app.MessageBox("outer"); };
    view.insideBox = [&] {
        // Only the first tick inside the outer box opens an inner box.
        if (innerAnswer == 0)
            innerAnswer = app.MessageBox("inner", {}, MessageButtons::YesNo);
    };
    view.SetTimer(1, 10);
    clock.AdvanceTo(*app.Timers().NextDue());
    app.Timers().DispatchDue();

    EXPECT_EQ(view.answer, IDOK);
    EXPECT_EQ(innerAnswer, IDNO);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Text, "inner");
    EXPECT_EQ(boxes.Remaining(), 0u);
}

TEST(MessageBox, TheRealBoxShowsPlainTextAndTimersTickInsideIt)
{
    // A real clock, because the real box runs its own event loop and timers must fire in real
    // time.
    SteadyClock clock;
    App app("Quarel", clock);
    BoxInTick view(app);
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    // Two ticks inside the real box's own loop, then the user answers No.
    view.insideBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Waits for the second tick inside the box, then reads what the box shows and presses No
        // as a user would.
        if (!box || view.ticksInsideBox < 2)
            return;
        shownText = box->text();
        shownFormat = box->textFormat();
        box->button(QMessageBox::No)->click();
    };
    view.openBox = [&] {
        return app.MessageBox(
            "<b>STOP</b> & <i>RUN</i>", "STOP", MessageButtons::YesNo, MessageIcon::Question);
    };
    view.SetTimer(1, 0);

    QElapsedTimer elapsed;
    elapsed.start();
    // The answer ends the wait; the bound only keeps a box that never closes from hanging the test.
    while (view.answer == 0 && elapsed.elapsed() < 240000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    EXPECT_EQ(view.answer, IDNO);
    EXPECT_GE(view.ticksInsideBox, 2);
    EXPECT_EQ(shownText, "<b>STOP</b> & <i>RUN</i>");
    // Markup is shown as plain text, not rendered.
    EXPECT_EQ(shownFormat, Qt::PlainText);
}
