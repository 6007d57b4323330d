/*
 * Simulates user input on a window's controls for tests. Mouse and key events enter through
 * qt_handleMouseEvent and qt_handleKeyEvent on the top-level window handle, as if they came from
 * the display server. Qt then routes them to the widget under the point or the widget with the
 * focus. Thumb drags and wheel turns act on the widget directly instead. Every action processes
 * pending events, so its effects are in place when the call returns, and one shared timestamp
 * counter spaces the clicks apart.
 */
#include "platform/testing/DialogDriver.h"

#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ModalLoop.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>

// The toolkit's entry points for simulated display-server input (what its own test library uses).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
    Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
    int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
    const QString& text, bool autorep, ushort count);

namespace platform::testing {

namespace {

// Input timestamps only ever grow, across drivers too, so that no click is taken for half of a
// double-click by accident.
int NextTimestamp(int step = 10)
{
    // The counter starts high and is shared by every driver in the process; each event adds 10 by
    // default.
    static int timestamp = 1'000'000;
    timestamp += step;
    return timestamp;
}

// Only the shift and control bits are mapped; any other flag is ignored.
Qt::KeyboardModifiers ModifiersOf(unsigned flags)
{
    Qt::KeyboardModifiers m;
    if (flags & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (flags & MK_CONTROL)
        m |= Qt::ControlModifier;
    return m;
}

QWidget* WidgetOf(const Window& window, int id)
{
    // An id with no control, or a control whose widget pointer is null, gives null, and every
    // action below then does nothing.
    const internal::ControlNative* c = window.Native().FindControl(id);
    return c ? c->widget.data() : nullptr;
}

void Mouse(QWidget* widget, QPoint local, QEvent::Type type, Qt::MouseButtons held, Qt::MouseButton button)
{
    if (!widget)
        return;
    QWidget* top = widget->window();
    QWindow* handle = top ? top->windowHandle() : nullptr;
    if (!handle)
        return;
    // The point is given in the top-level window's coordinates, together with the screen point. Qt
    // finds the child under it, so a widget overlapping the target takes the click, as it would
    // from a user.
    qt_handleMouseEvent(handle, widget->mapTo(top, local), widget->mapToGlobal(local), held, button, type,
        Qt::NoModifier, NextTimestamp());
    QCoreApplication::processEvents();
}

void ClickWidget(QWidget* widget, QPoint local)
{
    Mouse(widget, local, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(widget, local, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    // Pushes the clock past the double-click interval, so the next click on the same spot counts
    // as a single click.
    NextTimestamp(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

void Key(QWidget* focus, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // With no focus widget, the keys go to the application's active window.
    QWidget* top = focus ? focus->window() : QApplication::activeWindow();
    QWindow* handle = top ? top->windowHandle() : nullptr;
    if (!handle)
        return;
    // The key is sent as a press and a release, with no auto-repeat and a count of one.
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text, false, 1);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text, false, 1);
    QCoreApplication::processEvents();
}

void Focus(QWidget* widget)
{
    if (!widget)
        return;
    // Activating the top-level window first makes it the window that key events go to.
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
}

// Letters of either case map to the same Qt key, and digits and space map likewise. Anything else
// gives 0, and the text passed with the key alone carries the character.
int KeyOfCharacter(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return Qt::Key_A + static_cast<int>(c - 'a');
    if (c >= 'A' && c <= 'Z')
        return Qt::Key_A + static_cast<int>(c - 'A');
    if (c >= '0' && c <= '9')
        return Qt::Key_0 + static_cast<int>(c - '0');
    if (c == ' ')
        return Qt::Key_Space;
    return 0;
}

} // namespace

DialogDriver::DialogDriver(Window& window, ModalLoop& loop)
    : loop_(loop)
    , window_(window)
{
}

void DialogDriver::Click(int id)
{
    if (QWidget* w = WidgetOf(window_, id))
        ClickWidget(w, w->rect().center());
}

void DialogDriver::ClickAt(int id, Point point)
{
    if (QWidget* w = WidgetOf(window_, id))
        ClickWidget(w, QPoint(point.x, point.y));
}

void DialogDriver::Type(int id, std::string_view text)
{
    QWidget* w = WidgetOf(window_, id);
    if (!w)
        return;
    // An editable combo box takes the typing in its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        w = combo->lineEdit();
    Focus(w);
    // Selecting everything first makes the typed text replace the whole content.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        line->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
        multi->selectAll();
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Empty text deletes the selection instead of typing anything.
    if (typed.isEmpty()) {
        Key(w, Qt::Key_Delete, Qt::NoModifier, {});
        return;
    }
    // Each code point is its own key press, so validators and change notifications see every step.
    for (const char32_t c : typed.toUcs4())
        Key(w, KeyOfCharacter(c), Qt::NoModifier, QString::fromUcs4(&c, 1));
}

void DialogDriver::PressKey(int id, unsigned virtualKey, unsigned modifiers)
{
    // With id 0, the current focus widget gets the key and the focus does not move.
    QWidget* w = id != 0 ? WidgetOf(window_, id) : QApplication::focusWidget();
    if (id != 0)
        Focus(w);
    Key(w, internal::QtKeyOf(virtualKey), ModifiersOf(modifiers), {});
}

void DialogDriver::Choose(int id, int index)
{
    QWidget* w = WidgetOf(window_, id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // Drop the list and click the entry, as a user does.
        Focus(combo);
        combo->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* view = combo->view();
        const QModelIndex entry = combo->model()->index(index, combo->modelColumn());
        // An index past the list, or a popup that did not appear, closes the popup and chooses
        // nothing.
        if (!entry.isValid() || !view->isVisible()) {
            combo->hidePopup();
            return;
        }
        // Scrolling first puts the entry's rectangle inside the viewport, so the click lands on
        // it.
        view->scrollTo(entry);
        const QPoint at = view->visualRect(entry).center();
        // A move before the press lets the list highlight the entry, as hovering would.
        Mouse(view->viewport(), at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        Mouse(view->viewport(), at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        Mouse(view->viewport(), at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
        NextTimestamp(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        // An index out of range gives no item, and nothing is clicked.
        if (QListWidgetItem* item = list->item(index)) {
            list->scrollToItem(item);
            ClickWidget(list->viewport(), list->visualItemRect(item).center());
        }
    }
}

void DialogDriver::DoubleClickItem(int id, int index)
{
    auto* list = qobject_cast<QListWidget*>(WidgetOf(window_, id));
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    if (!item)
        return;
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QWidget* viewport = list->viewport();
    // Two press-and-release pairs only 10 timestamp units apart fall within a usual double-click
    // interval, so Qt takes them as one double-click.
    Mouse(viewport, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(viewport, at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    Mouse(viewport, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    Mouse(viewport, at, QEvent::MouseButtonRelease, Qt::NoButton, Qt::LeftButton);
    NextTimestamp(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

void DialogDriver::DragThumb(int id, int position)
{
    auto* slider = qobject_cast<QAbstractSlider*>(WidgetOf(window_, id));
    if (!slider)
        return;
    // Press on the thumb, move it, let it go: the slider's own signals in the order a drag
    // gives them.
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
    QCoreApplication::processEvents();
}

void DialogDriver::Wheel(int id, int notches)
{
    QWidget* w = WidgetOf(window_, id);
    if (!w)
        return;
    // Wheel events are sent straight to the widget at its centre rather than through the window.
    const QPointF at = QRectF(w->rect()).center();
    for (int i = 0; i < std::abs(notches); ++i) {
        // One event is sent per notch, each of WHEEL_DELTA; 3 notches send three events, not one
        // event of triple size.
        QWheelEvent event(at, w->mapToGlobal(at), QPoint(),
            QPoint(0, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }
    QCoreApplication::processEvents();
}

void DialogDriver::ClickArrow(int id, bool up)
{
    QWidget* w = WidgetOf(window_, id);
    if (!w)
        return;
    // Only direct tool-button children count; a control with any other number of them is left
    // alone.
    const auto arrows = w->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    if (arrows.size() != 2)
        return;
    // The up (or right) arrow was made first.
    QToolButton* arrow = up ? arrows[0] : arrows[1];
    ClickWidget(arrow, arrow->rect().center());
}

void DialogDriver::RunTicks(int ticks)
{
    loop_.RunForTicks(ticks);
}

} // namespace platform::testing
