/*
 * Gives a window a canvas in a box with two scroll bars, and a scroll position kept within the
 * size set by SetScrollSizes. Bar actions arrive as OnHScroll/OnVScroll codes. OnScroll turns a
 * code into a step, OnScrollBy clamps it, and MoveTo applies it to the bars, the child controls
 * and the drawn pixels. LayOut runs on each resize of the box and each size change; it chooses the
 * bars and clamps the position to the new end.
 */
#include "platform/windows/ScrollView.h"

#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/ScrollBox.h"
#include "platform/windows/WindowNative.h"

#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// Any other slider action, including no action, is passed on as SB_ENDSCROLL.
unsigned CodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return SB_ENDSCROLL;
    }
}

// A toolkit scroll bar moves itself; here, as on the original, the window's handler decides
// the new position and the bar shows it.
void Connect(ScrollView& view, QScrollBar* bar, Orientation orientation)
{
    auto deliver = [&view, orientation](unsigned code, int position) {
        if (orientation == Orientation::Horizontal)
            view.OnHScroll(code, position, 0);
        else
            view.OnVScroll(code, position, 0);
    };
    QObject::connect(
        bar, &QAbstractSlider::actionTriggered, bar, [bar, deliver, orientation, &view](int action) {
            // When actionTriggered fires, sliderPosition already shows where the action would go.
            // That value is offered to the handler, and the bar is then set back to the position
            // the view actually took.
            const unsigned code = CodeOf(action);
            deliver(code, bar->sliderPosition());
            const Point p = view.GetScrollPosition();
            bar->setSliderPosition(orientation == Orientation::Horizontal ? p.x : p.y);
            // A drag sends SB_THUMBTRACK for each move and gets its SB_ENDSCROLL only on release.
            if (code != SB_THUMBTRACK)
                deliver(SB_ENDSCROLL, 0);
        });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, deliver] {
        deliver(SB_THUMBPOSITION, bar->sliderPosition());
        deliver(SB_ENDSCROLL, 0);
    });
}

} // namespace

ScrollView::ScrollView(App& app)
    : Window(app)
{
    internal::WindowNative& native = Native();
    auto* box = new internal::ScrollBox(*this);
    native.canvas->setParent(box);
    native.hBar = new QScrollBar(Qt::Horizontal, box);
    native.vBar = new QScrollBar(Qt::Vertical, box);
    // Both bars stay hidden until LayOut finds content larger than the box.
    native.hBar->hide();
    native.vBar->hide();
    native.outer = box;
    Connect(*this, native.hBar, Orientation::Horizontal);
    Connect(*this, native.vBar, Orientation::Vertical);
    internal::WatchBarCursor(*this, native.hBar, HTHSCROLL);
    internal::WatchBarCursor(*this, native.vBar, HTVSCROLL);
}

void ScrollView::SetScrollSizes(Size total, Size page, Size line)
{
    // Negative sizes count as 0, and a page or line of 0 or less defaults to a tenth of the total
    // or the page. For example, a total of 1000×500 with no page or line gives a page of 100×50
    // and a line of 10×5.
    total_ = { std::max(0, total.cx), std::max(0, total.cy) };
    page_ = { page.cx > 0 ? page.cx : total_.cx / 10, page.cy > 0 ? page.cy : total_.cy / 10 };
    line_ = { line.cx > 0 ? line.cx : page_.cx / 10, line.cy > 0 ? line.cy : page_.cy / 10 };
    LayOut();
}

void ScrollView::LayOut()
{
    internal::WindowNative& native = Native();
    if (!native.outer || !native.canvas || !native.hBar || !native.vBar)
        return;
    const int w = native.outer->width();
    const int h = native.outer->height();
    const int barW = native.vBar->sizeHint().width();
    const int barH = native.hBar->sizeHint().height();
    bool needH = total_.cx > w;
    bool needV = total_.cy > h;
    // A shown bar takes room from the other direction, so the other bar is checked again against
    // the smaller space. In a 400×300 box with 16-pixel bars, content of 390×310 needs the
    // vertical bar; that leaves 384 wide, so the horizontal bar is needed too and the client area
    // is 384×284.
    if (needH && !needV)
        needV = total_.cy > h - barH;
    if (needV && !needH)
        needH = total_.cx > w - barW;
    const int clientW = std::max(0, w - (needV ? barW : 0));
    const int clientH = std::max(0, h - (needH ? barH : 0));

    native.hBar->setVisible(needH);
    native.vBar->setVisible(needV);
    native.hBar->setGeometry(0, clientH, clientW, barH);
    native.vBar->setGeometry(clientW, 0, barW, clientH);
    native.canvas->setGeometry(0, 0, clientW, clientH);

    const Point max { std::max(0, total_.cx - clientW), std::max(0, total_.cy - clientH) };
    // The blockers keep the range, step and value changes below from emitting the bars' signals.
    const QSignalBlocker blockH(native.hBar.data());
    const QSignalBlocker blockV(native.vBar.data());
    native.hBar->setRange(0, max.x);
    // The bar's page step only sizes its thumb to the visible share. The step a page click makes
    // comes from page_ in OnScroll, since the bar is then set back to the view's position.
    native.hBar->setPageStep(std::max(1, clientW));
    native.hBar->setSingleStep(std::max(1, line_.cx));
    native.vBar->setRange(0, max.y);
    native.vBar->setPageStep(std::max(1, clientH));
    native.vBar->setSingleStep(std::max(1, line_.cy));
    // A position past the new end scrolls back.
    MoveTo({ std::min(position_.x, max.x), std::min(position_.y, max.y) });
}

Point ScrollView::MaxPosition() const
{
    const Rect client = GetClientRect();
    return { std::max(0, total_.cx - client.Width()), std::max(0, total_.cy - client.Height()) };
}

void ScrollView::MoveTo(Point position)
{
    internal::WindowNative& native = Native();
    const int dx = position.x - position_.x;
    const int dy = position.y - position_.y;
    position_ = position;
    if (native.hBar) {
        const QSignalBlocker block(native.hBar.data());
        native.hBar->setValue(position.x);
    }
    if (native.vBar) {
        const QSignalBlocker block(native.vBar.data());
        native.vBar->setValue(position.y);
    }
    if (dx == 0 && dy == 0)
        return;
    // Child controls were placed in the area and move with it.
    for (const auto& control : native.controls)
        if (control->widget)
            control->widget->move(control->widget->pos() - QPoint(dx, dy));

    // Move what is drawn, as the original scrolled the window's pixels, and paint what comes into view.
    Image& surface = Surface();
    const int w = surface.Width();
    const int h = surface.Height();
    // Scrolling forward by (dx, dy) copies each pixel from (x+dx, y+dy), so the content slides up
    // or left. This is done only when the shift is smaller than the surface both ways; otherwise
    // the whole window is invalidated.
    if (w > 0 && h > 0 && std::abs(dx) < w && std::abs(dy) < h) {
        auto words = surface.Words();
        // The source is a copy, since reading from the surface being overwritten would pick up
        // pixels already moved.
        std::vector<std::uint32_t> copy(words.begin(), words.end());
        for (int y = 0; y < h; ++y) {
            const int sy = y + dy;
            if (sy < 0 || sy >= h)
                continue;
            for (int x = 0; x < w; ++x) {
                const int sx = x + dx;
                if (sx >= 0 && sx < w)
                    words[static_cast<std::size_t>(y) * w + x] = copy[static_cast<std::size_t>(sy) * w + sx];
            }
        }
        // A region already waiting to be painted slides with the content, so it still covers the
        // same part of it.
        if (native.pending)
            native.pendingRect = native.pendingRect.Offset(-dx, -dy);
        // The exposed strip lies on the side the content slid away from: scrolling right by 20 on
        // a 300-wide surface repaints columns 280 to 300.
        if (dx > 0)
            native.AddPending({ w - dx, 0, w, h }, true);
        else if (dx < 0)
            native.AddPending({ 0, 0, -dx, h }, true);
        if (dy > 0)
            native.AddPending({ 0, h - dy, w, h }, true);
        else if (dy < 0)
            native.AddPending({ 0, 0, w, -dy }, true);
    } else {
        Invalidate(true);
    }
    native.Refresh();
}

void ScrollView::ScrollToPosition(Point position)
{
    const Point max = MaxPosition();
    MoveTo({ std::clamp(position.x, 0, max.x), std::clamp(position.y, 0, max.y) });
}

void ScrollView::OnPrepareDC(Dc& dc)
{
    // Shifting the origin by minus the position lets handlers draw in content coordinates: at
    // position (0, 40), content row 40 lands on window row 0.
    dc.SetViewportOrg({ -position_.x, -position_.y });
}

void ScrollView::OnHScroll(unsigned code, int position, int controlId)
{
    if (controlId == 0)
        OnScroll(Orientation::Horizontal, code, position, true);
}

void ScrollView::OnVScroll(unsigned code, int position, int controlId)
{
    if (controlId == 0)
        OnScroll(Orientation::Vertical, code, position, true);
}

bool ScrollView::OnScroll(Orientation bar, unsigned code, int position, bool doScroll)
{
    const bool horizontal = bar == Orientation::Horizontal;
    const int old = horizontal ? position_.x : position_.y;
    const int page = horizontal ? page_.cx : page_.cy;
    const int line = horizontal ? line_.cx : line_.cy;
    int next = old;
    // The LEFT/RIGHT codes equal UP/DOWN, so one switch serves both bars; other codes, such as
    // SB_THUMBPOSITION and SB_ENDSCROLL, return false without moving.
    switch (code) {
    case SB_LINEUP:
        next = old - line;
        break;
    case SB_LINEDOWN:
        next = old + line;
        break;
    case SB_PAGEUP:
        next = old - page;
        break;
    case SB_PAGEDOWN:
        next = old + page;
        break;
    case SB_TOP:
        next = 0;
        break;
    case SB_BOTTOM:
        // Asks for a position far past any end and leaves OnScrollBy to clamp it to the maximum.
        next = INT_MAX / 2;
        break;
    case SB_THUMBTRACK:
        next = position;
        break;
    default:
        return false;
    }
    const bool moved
        = horizontal ? OnScrollBy({ next - old, 0 }, doScroll) : OnScrollBy({ 0, next - old }, doScroll);
    if (moved && doScroll)
        UpdateWindow();
    return moved;
}

bool ScrollView::OnScrollBy(Size delta, bool doScroll)
{
    const Point max = MaxPosition();
    const Point target { std::clamp(position_.x + delta.cx, 0, max.x),
        std::clamp(position_.y + delta.cy, 0, max.y) };
    // A step clamped back to the current position counts as no move, so at the end of the content
    // the call returns false.
    if (target == position_)
        return false;
    if (doScroll)
        MoveTo(target);
    return true;
}

bool ScrollView::OnMouseWheel(unsigned flags, int delta, Point point)
{
    const Point max = MaxPosition();
    // The wheel scrolls vertically when there is vertical room, else horizontally; with room in
    // neither direction it is not handled.
    const bool vertical = max.y > 0;
    if (!vertical && max.x <= 0)
        return false;
    const int line = vertical ? line_.cy : line_.cx;
    const int page = vertical ? page_.cy : page_.cx;
    // Three lines per notch, with the division done before multiplying by the line. With a line of
    // 10, a delta of 120 gives −30, a delta of 40 gives −10, and a delta under 40 moves nothing.
    // The result is kept within one page.
    int displacement = -delta * 3 / WHEEL_DELTA * line;
    displacement = std::clamp(displacement, -page, page);
    const bool moved
        = vertical ? OnScrollBy({ 0, displacement }, true) : OnScrollBy({ displacement, 0 }, true);
    if (moved)
        UpdateWindow();
    return moved;
}

} // namespace platform
