/*
 * Feeds synthetic mouse and key events into the toolkit's window-system input path, so they meet
 * the same double-click, grab and focus handling as real input. Presses, releases and moves share
 * one Send step: it maps canvas coordinates to the top-level window, keeps the held buttons in
 * held_ and stamps each event with timestamp_, which every mouse call moves forward. Wheel events
 * skip that path and go straight to the canvas. Every call ends by processing pending events, so a
 * test sees the result as soon as the call returns.
 */
#include "platform/testing/InputInjector.h"

#include "platform/windows/CanvasWidget.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWindow>

// The toolkit's entry points for simulated display-server input (what its own test library uses).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
    Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods,
    int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
    const QString& text, bool autorep, ushort count);

namespace platform::testing {

namespace {

// Only the shift and control bits are mapped; any other bit in flags is dropped.
Qt::KeyboardModifiers ModifiersOf(unsigned flags)
{
    Qt::KeyboardModifiers m;
    if (flags & MK_SHIFT)
        m |= Qt::ShiftModifier;
    if (flags & MK_CONTROL)
        m |= Qt::ControlModifier;
    return m;
}

// Every value other than Left becomes the right button.
Qt::MouseButton QtButton(MouseButton button)
{
    return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton;
}

// Each entry point below returns without sending anything when this is null.
internal::CanvasWidget* CanvasOf(Window& window)
{
    return window.Native().canvas.data();
}

} // namespace

void InputInjector::Send(Window& window, int type, MouseButton button, Point point, unsigned modifiers)
{
    internal::CanvasWidget* canvas = CanvasOf(window);
    if (!canvas)
        return;
    QWidget* top = canvas->window();
    QWindow* handle = top->windowHandle();
    if (!handle)
        return;
    // The toolkit entry point takes a position relative to the top-level window, so the canvas
    // point is mapped into that window; the global point is mapped separately from the same canvas
    // point.
    const QPoint local = canvas->mapTo(top, QPoint(point.x, point.y));
    const QPoint global = canvas->mapToGlobal(QPoint(point.x, point.y));
    const auto eventType = static_cast<QEvent::Type>(type);
    // held_ keeps the buttons still down, so a move between press and release carries them as a
    // drag; for a move the changed button is NoButton, whatever button the caller passed.
    Qt::MouseButton b = QtButton(button);
    if (eventType == QEvent::MouseButtonPress)
        held_ |= b;
    else if (eventType == QEvent::MouseButtonRelease)
        held_ &= ~b;
    else
        b = Qt::NoButton;
    // The toolkit compares this timestamp against its double-click interval, so the spacing the
    // callers give it decides whether two presses pair up.
    qt_handleMouseEvent(
        handle, local, global, Qt::MouseButtons(held_), b, eventType, ModifiersOf(modifiers), timestamp_);
    // Delivers the queued event, and whatever it sets off, before returning.
    QCoreApplication::processEvents();
}

void InputInjector::MouseDown(Window& window, MouseButton button, Point point, unsigned modifiers)
{
    // Each mouse event comes 10 units after the one before it, so in DoubleClick the two presses
    // are 20 apart.
    timestamp_ += 10;
    Send(window, QEvent::MouseButtonPress, button, point, modifiers);
}

void InputInjector::MouseUp(Window& window, MouseButton button, Point point, unsigned modifiers)
{
    timestamp_ += 10;
    Send(window, QEvent::MouseButtonRelease, button, point, modifiers);
}

void InputInjector::MouseMove(Window& window, Point point, unsigned modifiers)
{
    timestamp_ += 10;
    // The button passed here is ignored, because Send reports NoButton for moves.
    Send(window, QEvent::MouseMove, MouseButton::Left, point, modifiers);
}

void InputInjector::Click(Window& window, MouseButton button, Point point, unsigned modifiers)
{
    MouseDown(window, button, point, modifiers);
    MouseUp(window, button, point, modifiers);
    // Far enough apart that the next press starts a new click.
    timestamp_ += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
}

void InputInjector::DoubleClick(Window& window, MouseButton button, Point point, unsigned modifiers)
{
    MouseDown(window, button, point, modifiers);
    MouseUp(window, button, point, modifiers);
    MouseDown(window, button, point, modifiers);
    MouseUp(window, button, point, modifiers);
    // After the second release the timestamp jumps past the double-click interval, so a following
    // press is not paired with the second click.
    timestamp_ += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
}

void InputInjector::Wheel(Window& window, int delta, Point point, unsigned modifiers)
{
    internal::CanvasWidget* canvas = CanvasOf(window);
    if (!canvas)
        return;
    const QPointF local(point.x, point.y);
    // Built and sent directly to the canvas in canvas coordinates, with the delta as a vertical
    // angle delta and no pixel delta; the timestamp does not move.
    QWheelEvent event(local, canvas->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::MouseButtons(held_),
        ModifiersOf(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
}

void InputInjector::KeyDown(
    Window& window, unsigned virtualKey, unsigned modifiers, std::string_view text, bool autoRepeat)
{
    internal::CanvasWidget* canvas = CanvasOf(window);
    if (!canvas || !canvas->window()->windowHandle())
        return;
    // Focus is moved and settled first because the toolkit hands a key press to the focused widget
    // of the window.
    window.SetFocus();
    QCoreApplication::processEvents();
    qt_handleKeyEvent(canvas->window()->windowHandle(), QEvent::KeyPress, internal::QtKeyOf(virtualKey),
        ModifiersOf(modifiers), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        autoRepeat, 1);
    QCoreApplication::processEvents();
}

void InputInjector::KeyUp(Window& window, unsigned virtualKey, unsigned modifiers)
{
    internal::CanvasWidget* canvas = CanvasOf(window);
    if (!canvas || !canvas->window()->windowHandle())
        return;
    // Unlike KeyDown this does not move the focus, and the release carries no text.
    qt_handleKeyEvent(canvas->window()->windowHandle(), QEvent::KeyRelease, internal::QtKeyOf(virtualKey),
        ModifiersOf(modifiers), QString(), false, 1);
    QCoreApplication::processEvents();
}

bool InputInjector::PressKeyInOpenPopup(unsigned virtualKey, unsigned modifiers, std::string_view text)
{
    // An open popup has the keyboard, so the key goes to the popup's own window rather than to any
    // frame.
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || !popup->windowHandle())
        return false;
    qt_handleKeyEvent(popup->windowHandle(), QEvent::KeyPress, internal::QtKeyOf(virtualKey),
        ModifiersOf(modifiers), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), false,
        1);
    QCoreApplication::processEvents();
    qt_handleKeyEvent(popup->windowHandle(), QEvent::KeyRelease, internal::QtKeyOf(virtualKey),
        ModifiersOf(modifiers), QString(), false, 1);
    QCoreApplication::processEvents();
    // True only means a popup was open; it does not mean the key did anything there.
    return true;
}

void InputInjector::CloseBox(Window& window)
{
    // close() goes through the widget's close event, so the window may refuse; events are
    // processed either way.
    if (QWidget* outer = window.Native().outer)
        outer->window()->close();
    QCoreApplication::processEvents();
}

void InputInjector::CloseBox(Frame& frame)
{
    if (QWidget* main = frame.Native().main)
        main->close();
    QCoreApplication::processEvents();
}

void InputInjector::MoveWindow(Window& window, const Rect& place)
{
    if (QWidget* outer = window.Native().outer) {
        QWidget* top = outer->window();
        // A window of fixed size only moves.
        const QSize size
            = top->minimumSize() == top->maximumSize() ? top->size() : QSize(place.Width(), place.Height());
        // setGeometry places the client area, so place leaves the window frame out, matching how
        // the window manager reports it.
        top->setGeometry(QRect(QPoint(place.left, place.top), size));
    }
    QCoreApplication::processEvents();
}

} // namespace platform::testing
