/*
 * Implements Window over a WindowNative that holds the toolkit widgets, the surface image, the
 * pending paint and the controls. Invalidate and InvalidateRect feed AddPending, which merges
 * rectangles and posts a paint request to the canvas. Paint resizes the surface, erases, prepares
 * and draws, then asks the toolkit to show only the changed pixels. UpdateWindow runs Paint at
 * once. Controls live in the native list and are reached through Control handles by id. Timers go
 * through the app's scheduler.
 */
#include "platform/windows/Window.h"

#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlFactory.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/WindowNative.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <charconv>

namespace platform {

namespace internal {

// Keeps the surface the size of the canvas. It makes a new background-filled image and copies the
// overlapping top-left block row by row, using each image's own width as the row stride. Growing
// 100x50 to 120x60 copies 50 rows of 100 words, and the new right and bottom strips stay
// background.
void WindowNative::SyncSurface()
{
    if (!canvas)
        return;
    const int w = canvas->width();
    const int h = canvas->height();
    if (surface.Width() == w && surface.Height() == h)
        return;
    Image resized(w, h, background);
    const int copyW = std::min(w, surface.Width());
    const int copyH = std::min(h, surface.Height());
    // A zero-sized canvas gives an empty image, and there is then nothing to copy into.
    if (!resized.IsEmpty() && copyW > 0 && copyH > 0) {
        auto from = surface.Words();
        auto to = resized.Words();
        for (int y = 0; y < copyH; ++y)
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(y) * surface.Width(), copyW,
                to.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    surface = std::move(resized);
}

// The pending area is the bounding box of every request. For example, (0,0,10,10) then
// (20,20,30,30) give (0,0,30,30), so the gap between them is repainted too. Empty or
// inverted-to-empty rectangles add nothing.
void WindowNative::AddPending(const Rect& rect, bool erase)
{
    const Rect r = rect.Normalized();
    if (r.IsEmpty())
        return;
    if (pending) {
        pendingRect = { std::min(pendingRect.left, r.left), std::min(pendingRect.top, r.top),
            std::max(pendingRect.right, r.right), std::max(pendingRect.bottom, r.bottom) };
    } else {
        pendingRect = r;
        pending = true;
    }
    // One erase request erases the whole pending area, as the original's update region did.
    pendingErase = pendingErase || erase;
    // A request is posted only while paintPosted is false, and posting sets it, so repeated
    // invalidations share one queued event.
    if (!paintPosted && canvas) {
        paintPosted = true;
        QCoreApplication::postEvent(canvas, new QEvent(CanvasWidget::PaintRequest));
    }
}

void WindowNative::Paint(Window& window)
{
    // An invisible canvas leaves the pending state untouched, so the paint still happens once the
    // window is shown.
    if (!pending || !canvas || !canvas->isVisible())
        return;
    SyncSurface();
    const Rect client { 0, 0, surface.Width(), surface.Height() };
    const Rect rect = pendingRect.Intersected(client);
    const bool erase = pendingErase;
    // Invalidations made by the handlers below start a new paint, as on the original.
    pending = false;
    pendingErase = false;
    pendingRect = {};
    if (rect.IsEmpty())
        return;
    // QPointer turns null if a handler deletes the canvas. The steps after each handler check it
    // before touching the window again.
    QPointer<CanvasWidget> guard = canvas;
    // The toolkit is handed only what the paint changed: a paint that draws over pixels with
    // the colours they have (the lamps of a panel that did not change) costs it nothing.
    Rect changed;
    if (erase) {
        Dc dc(surface);
        dc.SetClipRect(rect);
        window.OnEraseBkgnd(dc);
        changed = rect; // an erase handler may fill the surface by hand
    }
    if (!guard)
        return;
    Dc dc(surface);
    dc.SetClipRect(rect);
    // Drawing calls grow `changed` with what they actually alter. Refresh then updates only that
    // part, on top of any erased rectangle.
    dc.TrackChanges(&changed);
    window.OnPrepareDC(dc);
    window.OnDraw(dc);
    if (guard)
        Refresh(changed);
}

void WindowNative::Refresh()
{
    if (canvas)
        canvas->update();
}

// Records the area even when it is empty; only a non-empty area reaches the toolkit.
void WindowNative::Refresh(const Rect& area)
{
    lastRefresh = area;
    if (canvas && !area.IsEmpty())
        canvas->update(QRect(area.left, area.top, area.Width(), area.Height()));
}

// Entries whose widget is gone are skipped, so a destroyed control is not found by its id.
ControlNative* WindowNative::FindControl(int id) const
{
    for (const auto& control : controls)
        if (control->id == id && control->widget)
            return control.get();
    return nullptr;
}

} // namespace internal

// The canvas starts out as both the drawing widget and the outer widget, with no parent.
Window::Window(App& app)
    : app_(app)
    , native_(std::make_unique<internal::WindowNative>())
{
    auto* canvas = new internal::CanvasWidget(*this, nullptr);
    native_->canvas = canvas;
    native_->outer = canvas;
}

// Timers are killed first so that no tick reaches a window being destroyed. The frame's view
// pointer is cleared only when it still names this window.
Window::~Window()
{
    app_.Timers().KillAll(*this);
    // The controls' widgets go with the canvas; their signals must not reach a window that is
    // half gone.
    for (const auto& control : native_->controls)
        if (control->widget)
            QObject::disconnect(control->widget, nullptr, nullptr, nullptr);
    if (native_->frame && native_->frame->Native().view == this)
        native_->frame->Native().view = nullptr;
    // The outer widget owns the canvas (or is it).
    delete native_->outer.data();
}

Frame* Window::GetParentFrame() const
{
    return native_->frame;
}

void Window::ShowWindow(bool show)
{
    if (native_->outer)
        native_->outer->setVisible(show);
}

bool Window::IsWindowVisible() const
{
    return native_->canvas && native_->canvas->isVisible();
}

void Window::SetWindowText(std::string_view text)
{
    if (native_->outer)
        native_->outer->setWindowTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string Window::GetWindowText() const
{
    return native_->outer ? native_->outer->windowTitle().toStdString() : std::string();
}

// Negative sizes are clamped to zero. The resize applies to the outer widget.
void Window::SetClientSize(Size size)
{
    if (native_->outer)
        native_->outer->resize(std::max(0, size.cx), std::max(0, size.cy));
}

Rect Window::GetClientRect() const
{
    if (!native_->canvas)
        return {};
    return { 0, 0, native_->canvas->width(), native_->canvas->height() };
}

void Window::SetFocus()
{
    if (!native_->canvas)
        return;
    native_->canvas->activateWindow();
    native_->canvas->setFocus(Qt::OtherFocusReason);
}

void Window::BringWindowToTop()
{
    if (!native_->outer)
        return;
    QWidget* window = native_->outer->window();
    window->raise();
    window->activateWindow();
}

void Window::Invalidate(bool erase)
{
    native_->AddPending(GetClientRect(), erase);
}

// Parts outside the client area are dropped. A rectangle wholly outside becomes empty, and
// AddPending then ignores it.
void Window::InvalidateRect(const Rect& rect, bool erase)
{
    native_->AddPending(rect.Normalized().Intersected(GetClientRect()), erase);
}

// Paint fills the surface now, and repaint pushes the result to the screen without waiting for the
// event loop.
void Window::UpdateWindow()
{
    if (!IsWindowVisible())
        return;
    native_->Paint(*this);
    if (native_->canvas)
        native_->canvas->repaint();
}

bool Window::HasPendingPaint() const
{
    return native_->pending;
}

void Window::SetBackgroundColour(Colour colour)
{
    native_->background = colour;
}

Colour Window::GetBackgroundColour() const
{
    return native_->background;
}

Image& Window::Surface()
{
    native_->SyncSurface();
    return native_->surface;
}

const Image& Window::Surface() const
{
    native_->SyncSurface();
    return native_->surface;
}

// Writes the background word straight into the image's rows, so the context's origin does not
// apply; the clip is taken in device pixels.
bool Window::OnEraseBkgnd(Dc& dc)
{
    // Fills what the context may draw on, in device pixels, with the class background.
    Image* image = dc.GetImage();
    if (!image || image->IsEmpty())
        return true;
    Rect box { 0, 0, image->Width(), image->Height() };
    // The clip is cut to the image: a clip of (-5,2,10,4) on an 8x8 image fills (0,2,8,4).
    if (const auto clip = dc.GetClipRect())
        box = box.Intersected(clip->Normalized());
    if (box.IsEmpty())
        return true;
    const std::uint32_t word = Image::ToWord(native_->background);
    auto words = image->Words();
    for (int y = box.top; y < box.bottom; ++y)
        std::fill_n(
            words.begin() + static_cast<std::ptrdiff_t>(y) * image->Width() + box.left, box.Width(), word);
    return true;
}

// An earlier live control with the same id is destroyed first. IDC_STATIC is exempt, so any number
// of static controls may share it.
Control Window::CreateControl(const ControlTemplate& control, const Rect& rect)
{
    if (!native_->canvas)
        return {};
    if (control.id != IDC_STATIC)
        GetDlgItem(control.id).DestroyWindow();
    native_->controls.push_back(internal::MakeControl(*this, control, rect));
    return Control(this, control.id);
}

Control Window::GetDlgItem(int id) const
{
    return Control(this, id);
}

// Matches the focused widget itself or any widget inside a control's widget, such as the inner
// editor of a compound control.
Control Window::GetFocusControl() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return {};
    for (const auto& control : native_->controls)
        if (control->widget && (focus == control->widget || control->widget->isAncestorOf(focus)))
            return Control(this, control->id);
    return {};
}

void Window::SetDlgItemText(int id, std::string_view text)
{
    GetDlgItem(id).SetWindowText(text);
}

std::string Window::GetDlgItemText(int id) const
{
    return GetDlgItem(id).GetWindowText();
}

void Window::SetDlgItemInt(int id, int value)
{
    SetDlgItemText(id, std::to_string(value));
}

// Accepts leading spaces or tabs, one optional '+', the digits, and trailing spaces or tabs only.
// " +42 " gives 42 with ok set. "4 2", an empty text and a value too large for int give 0 with ok
// cleared.
int Window::GetDlgItemInt(int id, bool* ok) const
{
    const std::string text = GetDlgItemText(id);
    std::size_t start = text.find_first_not_of(" \t");
    int value = 0;
    bool parsed = false;
    if (start != std::string::npos) {
        if (text[start] == '+')
            ++start;
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        parsed = error == std::errc() && end != first
            && std::all_of(end, last, [](char c) { return c == ' ' || c == '\t'; });
    }
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

void Window::CheckDlgButton(int id, int check)
{
    GetDlgItem(id).SetCheck(check);
}

int Window::IsDlgButtonChecked(int id) const
{
    return GetDlgItem(id).GetCheck();
}

// Only radio buttons in the id range are touched. A `check` outside the range clears them all.
void Window::CheckRadioButton(int first, int last, int check)
{
    for (const auto& control : native_->controls) {
        if (!control->widget || control->id < first || control->id > last)
            continue;
        if (control->kind == ControlKind::RadioButton || control->kind == ControlKind::AutoRadioButton)
            Control(this, control->id).SetCheck(control->id == check ? 1 : 0);
    }
}

// Mapping the same id and code again replaces the earlier handler.
void Window::MapNotify(int id, int code, std::function<void()> handler)
{
    native_->notifyHandlers[{ id, code }] = std::move(handler);
}

void Window::MapDeltaPos(int id, std::function<bool(int position, int delta)> handler)
{
    native_->deltaPosHandlers[id] = std::move(handler);
}

bool Window::DispatchNotify(int id, int code)
{
    const auto it = native_->notifyHandlers.find({ id, code });
    if (it == native_->notifyHandlers.end())
        return false;
    // A handler may rebind its own notification: run a copy.
    const auto handler = it->second;
    handler();
    return true;
}

// Handlers mapped with MapNotify come first for any code. Only BN_CLICKED then falls back to this
// window's command map and after that to the frame's.
bool Window::OnCommand(int id, int code)
{
    if (DispatchNotify(id, code))
        return true;
    if (code != BN_CLICKED)
        return false;
    if (OnCmdMsg(id))
        return true;
    return native_->frame && native_->frame->OnCmdMsg(id);
}

// Signals are blocked so that setting the range sends no scroll notification. A max below min is
// raised to min, and the thumb is moved to the value the new range clamped.
void Window::SetScrollRange(int bar, int min, int max)
{
    QScrollBar* scrollBar = bar == SB_HORZ ? native_->hBar.data() : native_->vBar.data();
    if (!scrollBar)
        return;
    const QSignalBlocker block(scrollBar);
    scrollBar->setRange(min, std::max(min, max));
    scrollBar->setSliderPosition(scrollBar->value());
}

void Window::SetScrollPos(int bar, int position)
{
    QScrollBar* scrollBar = bar == SB_HORZ ? native_->hBar.data() : native_->vBar.data();
    if (!scrollBar)
        return;
    // The toolkit clamps the value to the bar's range, without a notification.
    const QSignalBlocker block(scrollBar);
    scrollBar->setValue(position);
    // A thumb being dragged stays under the mouse; it comes here when let go.
    if (!scrollBar->isSliderDown())
        scrollBar->setSliderPosition(scrollBar->value());
}

int Window::GetScrollPos(int bar) const
{
    const QScrollBar* scrollBar = bar == SB_HORZ ? native_->hBar.data() : native_->vBar.data();
    // A window without that bar reports 0.
    return scrollBar ? scrollBar->value() : 0;
}

// The cursor is stored even without a widget to show it on. A cursor target set by the layer takes
// precedence over the canvas.
void Window::SetCursor(StandardCursor cursor)
{
    native_->cursor = cursor;
    QWidget* target = native_->cursorTarget ? native_->cursorTarget.data() : native_->canvas.data();
    if (target)
        target->setCursor(internal::QtCursorOf(cursor));
}

StandardCursor Window::GetCursor() const
{
    return native_->cursor;
}

// Gives back the id it was passed, whatever the scheduler does with it.
int Window::SetTimer(int id, unsigned milliseconds)
{
    app_.Timers().Set(*this, id, milliseconds);
    return id;
}

bool Window::KillTimer(int id)
{
    return app_.Timers().Kill(*this, id);
}

} // namespace platform
