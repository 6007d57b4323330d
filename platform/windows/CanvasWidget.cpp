/*
 * Turns toolkit widget events into the window's message handlers and draws the window's surface
 * into the widget. Mouse events become a flag word and a point. Keys become virtual-key codes
 * through VirtualKeyOf, whose mapping QtKeyOf reverses using the same table. Before a mouse
 * message that starts no drag, ChooseCursor asks the window which cursor to show. The canvas and
 * its scroll bars both do this, the bars through a BarCursor filter. Paint and resize events sync
 * the native surface first. A posted PaintRequest runs the window's pending paint outside the
 * toolkit's paint event.
 */
#include "platform/windows/CanvasWidget.h"

#include "platform/services/Trace.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <array>
#include <utility>

namespace platform::internal {

// registerEventType hands out an unused custom event number once, at static initialisation, so
// PaintRequest cannot clash with the toolkit's own event types.
const QEvent::Type CanvasWidget::PaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

namespace {

// Built from the buttons held after the event and from Shift and Control; Alt has no bit. A left
// press with Shift held gives MK_LBUTTON | MK_SHIFT.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// The fractional position relative to the widget is rounded to whole pixels.
Point PointOf(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return { p.x(), p.y() };
}

// Keys whose virtual code is not their character.
constexpr std::array<std::pair<int, unsigned>, 37> KeyTable { {
    { Qt::Key_Backspace, VK_BACK },
    { Qt::Key_Tab, VK_TAB },
    { Qt::Key_Backtab, VK_TAB },
    { Qt::Key_Return, VK_RETURN },
    { Qt::Key_Enter, VK_RETURN },
    { Qt::Key_Shift, VK_SHIFT },
    { Qt::Key_Control, VK_CONTROL },
    { Qt::Key_Alt, VK_MENU },
    { Qt::Key_Pause, VK_PAUSE },
    { Qt::Key_CapsLock, VK_CAPITAL },
    { Qt::Key_Escape, VK_ESCAPE },
    { Qt::Key_Space, VK_SPACE },
    { Qt::Key_PageUp, VK_PRIOR },
    { Qt::Key_PageDown, VK_NEXT },
    { Qt::Key_End, VK_END },
    { Qt::Key_Home, VK_HOME },
    { Qt::Key_Left, VK_LEFT },
    { Qt::Key_Up, VK_UP },
    { Qt::Key_Right, VK_RIGHT },
    { Qt::Key_Down, VK_DOWN },
    { Qt::Key_Insert, VK_INSERT },
    { Qt::Key_Delete, VK_DELETE },
    { Qt::Key_Semicolon, VK_OEM_1 },
    { Qt::Key_Equal, VK_OEM_PLUS },
    { Qt::Key_Plus, VK_OEM_PLUS },
    { Qt::Key_Comma, VK_OEM_COMMA },
    { Qt::Key_Minus, VK_OEM_MINUS },
    { Qt::Key_Period, VK_OEM_PERIOD },
    { Qt::Key_Slash, VK_OEM_2 },
    { Qt::Key_QuoteLeft, VK_OEM_3 },
    { Qt::Key_BracketLeft, VK_OEM_4 },
    { Qt::Key_Backslash, VK_OEM_5 },
    { Qt::Key_BracketRight, VK_OEM_6 },
    { Qt::Key_Apostrophe, VK_OEM_7 },
    { Qt::Key_Asterisk, VK_MULTIPLY },
    { Qt::Key_Meta, 0x5B },
    { Qt::Key_Menu, 0x5D },
} };

} // namespace

// The keypad is tried first because its digits and operators arrive with the same key codes as the
// main keyboard. Keypad 7 gives VK_NUMPAD0 + 7. Keypad Enter is not in the switch, so it falls
// through to the table as VK_RETURN. Letters and digits keep their codes, F1 to F24 are offsets
// from VK_F1, and anything else goes through the table.
unsigned VirtualKeyOf(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return VK_NUMPAD0 + static_cast<unsigned>(qtKey - Qt::Key_0);
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return VK_DECIMAL;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        default:
            break;
        }
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey); // the toolkit numbers them as their ASCII capitals
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const auto& [key, vk] : KeyTable)
        if (key == qtKey)
            return vk;
    return 0;
}

// Keys that share one virtual code come back as one toolkit key. Numpad digits become plain digits
// and VK_DECIMAL becomes Period. For a code listed twice in the table the first entry wins, so
// VK_TAB gives Key_Tab, VK_RETURN gives Key_Return and VK_OEM_PLUS gives Key_Equal.
int QtKeyOf(unsigned virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey);
    // 24 function keys: VK_F1 + 23 is the last code accepted.
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1);
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + static_cast<int>(virtualKey - VK_NUMPAD0);
    switch (virtualKey) {
    case VK_ADD:
        return Qt::Key_Plus;
    case VK_SUBTRACT:
        return Qt::Key_Minus;
    case VK_DECIMAL:
        return Qt::Key_Period;
    case VK_DIVIDE:
        return Qt::Key_Slash;
    default:
        break;
    }
    for (const auto& [key, vk] : KeyTable)
        if (vk == virtualKey)
            return key;
    return 0;
}

// Each enumerator returns inside the switch; the final return only covers values outside the
// enumeration.
Qt::CursorShape QtCursorOf(StandardCursor cursor)
{
    switch (cursor) {
    case StandardCursor::Arrow:
        return Qt::ArrowCursor;
    case StandardCursor::Cross:
        return Qt::CrossCursor;
    case StandardCursor::IBeam:
        return Qt::IBeamCursor;
    case StandardCursor::Wait:
        return Qt::WaitCursor;
    case StandardCursor::SizeAll:
        return Qt::SizeAllCursor;
    case StandardCursor::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case StandardCursor::SizeNS:
        return Qt::SizeVerCursor;
    case StandardCursor::SizeWE:
        return Qt::SizeHorCursor;
    case StandardCursor::SizeNESW:
        return Qt::SizeBDiagCursor;
    case StandardCursor::No:
        return Qt::ForbiddenCursor;
    }
    return Qt::ArrowCursor;
}

// cursorTarget names `where` only while the window is asked and the arrow fallback is set, and is
// cleared afterwards. A handler that returns false gets the arrow.
void ChooseCursor(Window& window, QWidget* where, unsigned hitTest, unsigned message)
{
    WindowNative& native = window.Native();
    native.cursorTarget = where;
    if (!window.OnSetCursor(&window, hitTest, message))
        window.SetCursor(StandardCursor::Arrow);
    native.cursorTarget = nullptr;
}

namespace {

// Parented to the bar, so the toolkit deletes it along with the bar. It passes every event on and
// only adds a cursor query on moves with no button held, as the canvas does in mouseMoveEvent.
class BarCursor : public QObject {
public:
    BarCursor(Window& window, QWidget* bar, unsigned hitTest)
        : QObject(bar)
        , window_(window)
        , bar_(bar)
        , hitTest_(hitTest)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            ChooseCursor(window_, bar_, hitTest_, WM_MOUSEMOVE);
        return QObject::eventFilter(watched, event);
    }

private:
    Window& window_;
    QWidget* bar_;
    unsigned hitTest_;
};

} // namespace

void WatchBarCursor(Window& window, QWidget* bar, unsigned hitTest)
{
    // Without mouse tracking, moves with no button held would never reach the filter.
    bar->setMouseTracking(true);
    bar->installEventFilter(new BarCursor(window, bar, hitTest));
}

CanvasWidget::CanvasWidget(Window& window, QWidget* parent)
    : QWidget(parent)
    , window_(window)
{
    // Every pixel comes from the surface: the toolkit need not clear anything first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Moves arrive with no button held, as the original delivered them.
    setMouseTracking(true);
    // Strong focus lets the canvas take the keyboard from both clicks and Tab, so key events reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
}

bool CanvasWidget::event(QEvent* event)
{
    if (event->type() == PaintRequest) {
        WindowNative& native = window_.Native();
        // The flag is cleared before Paint runs, not after.
        native.paintPosted = false;
        native.Paint(window_);
        return true;
    }
    // Tab goes to the window's key handler, not to focus changes.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Handing Tab straight to keyPressEvent and returning true keeps QWidget::event from
            // using it to move focus. Backtab, Shift+Tab, maps to VK_TAB as well.
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    WindowNative& native = window_.Native();
    // The surface is synced first so that it matches the widget's current size. An empty surface
    // paints nothing.
    native.SyncSurface();
    Image& surface = native.surface;
    if (surface.IsEmpty())
        return;
    auto words = surface.Words();
    // The QImage wraps the surface's words without copying them, 4 bytes per pixel with a stride
    // of Width() * 4. It lives only inside this call.
    const QImage view(reinterpret_cast<const uchar*>(words.data()), surface.Width(), surface.Height(),
        static_cast<qsizetype>(surface.Width()) * 4, QImage::Format_RGB32);
    QPainter painter(this);
    // The surface is in logical pixels; on a scaled display the painter scales it, pixel for pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect r = event->rect();
    // Only the exposed rectangle is copied, and source and target use the same rectangle because
    // surface and widget share logical coordinates.
    painter.drawImage(r, view, r);
}

void CanvasWidget::resizeEvent(QResizeEvent*)
{
    WindowNative& native = window_.Native();
    native.SyncSurface();
    // A view redraws whole when its size changes.
    window_.Invalidate(true);
    const QWidget* top = window();
    // SIZE_MAXIMIZED is reported only when this canvas is itself the top-level widget and that
    // widget is maximised. A canvas inside a frame always reports SIZE_RESTORED.
    const unsigned type = top && top->isMaximized() && top == this ? SIZE_MAXIMIZED : SIZE_RESTORED;
    window_.OnSize(type, width(), height());
}

void CanvasWidget::showEvent(QShowEvent* event)
{
    // A window that comes into view is painted whole, background first.
    window_.Invalidate(true);
    // Spontaneous show and hide events come from the window system; only those the program causes
    // reach OnShowWindow.
    if (!event->spontaneous())
        window_.OnShowWindow(true);
}

void CanvasWidget::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        window_.OnShowWindow(false);
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    // The second press of a double-click is followed by the double-click itself, which stands
    // for it: the handlers see down, up, double-click, up.
    if (event->flags() & Qt::MouseEventCreatedDoubleClick)
        return;
    // After a press, buttons() already includes the pressed button. Removing it leaves the others,
    // so the cursor is asked about only when this is the first button down. A right press asks
    // with WM_RBUTTONDOWN and any other with WM_LBUTTONDOWN.
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    // The press that starts a capture is the last message asked about the cursor.
    if ((event->buttons() & ~event->button()) == Qt::NoButton)
        ChooseCursor(
            window_, this, HTCLIENT, event->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
    // Traces the position in the widget, then on the screen: "press x y screenX screenY".
    if (Trace::Enabled()) {
        const QPoint at = event->position().toPoint();
        const QPoint screen = event->globalPosition().toPoint();
        Trace::Line("press",
            std::to_string(at.x()) + " " + std::to_string(at.y()) + " " + std::to_string(screen.x()) + " "
                + std::to_string(screen.y()));
    }
    // Only left and right presses reach the window. A middle press is dropped, although MK_MBUTTON
    // still shows in the flags of other messages.
    if (event->button() == Qt::LeftButton)
        window_.OnLButtonDown(flags, PointOf(event));
    else if (event->button() == Qt::RightButton)
        window_.OnRButtonDown(flags, PointOf(event));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The flags hold the buttons still down after the release, so releasing the only held left
    // button gives no MK_LBUTTON.
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        window_.OnLButtonUp(flags, PointOf(event));
    else if (event->button() == Qt::RightButton)
        window_.OnRButtonUp(flags, PointOf(event));
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const unsigned flags = MouseFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        window_.OnLButtonDblClk(flags, PointOf(event));
    else if (event->button() == Qt::RightButton)
        window_.OnRButtonDblClk(flags, PointOf(event));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Asked only when no button is held, that is, not during a drag.
    if (event->buttons() == Qt::NoButton)
        ChooseCursor(window_, this, HTCLIENT, WM_MOUSEMOVE);
    window_.OnMouseMove(MouseFlags(event->buttons(), event->modifiers()), PointOf(event));
}

void CanvasWidget::wheelEvent(QWheelEvent* event)
{
    // Only the vertical angle delta counts, in eighths of a degree (120 per standard notch). A
    // purely horizontal scroll gives 0 and is ignored, so the toolkit offers it to the parent.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    // When the handler returns false the event is ignored, which lets the toolkit pass it on to
    // the parent widget.
    if (!window_.OnMouseWheel(MouseFlags(event->buttons(), event->modifiers()), delta, { p.x(), p.y() }))
        event->ignore();
}

void CanvasWidget::keyPressEvent(QKeyEvent* event)
{
    // Each key-down has a repeat count of 1; auto-repeats only add KF_REPEAT.
    const unsigned flags = event->isAutoRepeat() ? KF_REPEAT : 0;
    // The keypad modifier selects the keypad's own codes for digits and operators.
    const unsigned vk = VirtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (vk != 0)
        window_.OnKeyDown(vk, 1, flags);
    // The text may hold several characters or none, as for arrows. Each one is sent separately,
    // after the key-down.
    for (const char32_t c : event->text().toUcs4()) {
        // The original delivered no character for Delete.
        if (c != 0x7F)
            window_.OnChar(c, 1, flags);
    }
}

void CanvasWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Held keys repeat as key-downs only, as on the original.
    if (event->isAutoRepeat())
        return;
    // A release is never a repeat, so its flags are always 0.
    const unsigned vk = VirtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
    if (vk != 0)
        window_.OnKeyUp(vk, 1, 0);
}

void CanvasWidget::closeEvent(QCloseEvent* event)
{
    // The window decides: a tool window hides, a plain one stays.
    event->ignore();
    window_.OnClose();
}

} // namespace platform::internal
