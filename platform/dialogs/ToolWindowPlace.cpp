/*
 * Places tool windows. OpenAsToolWindow attaches a FirstShow filter to the window's outer widget.
 * On the first Show event, FirstShow either applies a given place or asks PlaceToolWindow for a
 * spot over the main frame's central widget, clamped to the screen, and then marks the widget with
 * a property. RoomOf supplies those screen and work rectangles. ToolWindowPlace reports a geometry
 * only once that mark is set.
 */
#include "platform/dialogs/ToolWindowPlace.h"

#include "platform/dialogs/Dialog.h"
#include "platform/windows/App.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/WindowNative.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Set on a tool window's widget once it has been shown: from then on its place is the user's.
constexpr const char* ShownProperty = "platformToolWindowShown";

Rect FromQt(const QRect& r)
{
    // QRect's right() and bottom() are one less than left plus width; this form gives exclusive
    // right and bottom edges.
    return { r.left(), r.top(), r.left() + r.width(), r.top() + r.height() };
}

Rect ScreenArea(const QWidget* widget)
{
    // Falls back to the primary screen; with no screen the area is empty, and PlaceToolWindow then
    // skips its screen clamping.
    const QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? FromQt(screen->availableGeometry()) : Rect {};
}

// Puts the window's own area (its frame left out) at `client`; a window of fixed size stays fixed
// at its new size.
void SetClientGeometry(QWidget& box, const Rect& client)
{
    const QSize size(std::max(1, client.Width()), std::max(1, client.Height()));
    // Equal minimum and maximum mean a fixed size, which would hold setGeometry to the old size
    // unless it is reset first.
    if (box.minimumSize() == box.maximumSize())
        box.setFixedSize(size);
    box.setGeometry(QRect(QPoint(client.left, client.top), size));
}

// Places the window when it is first shown, before it reaches the screen.
class FirstShow : public QObject {
public:
    // Parented to the box, the filter is deleted together with it.
    FirstShow(QWidget& box, App& app, Size readable, Point offset, std::optional<Rect> place)
        : QObject(&box)
        , box_(box)
        , app_(app)
        , readable_(readable)
        , offset_(offset)
        , place_(place)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The property keeps the placing to the first show, however often the window is hidden and
        // shown again.
        if (watched == &box_ && event->type() == QEvent::Show && !box_.property(ShownProperty).toBool()) {
            Place();
            box_.setProperty(ShownProperty, true);
        }
        // Returning false lets the Show event go on to the widget.
        return false;
    }

private:
    void Place()
    {
        // A given place is applied as it stands, with no clamping to the screen.
        if (place_) {
            SetClientGeometry(box_, *place_);
            return;
        }
        const Frame* frame = app_.MainFrame();
        const QWidget* owner = frame ? frame->Native().main.data() : nullptr;
        ToolWindowRoom room;
        QMargins margins;
        if (owner) {
            room = RoomOf(*frame);
            // The window is not on the screen yet: its frame will be as wide as its owner's.
            const QRect outer = owner->frameGeometry();
            const QRect inner = owner->geometry();
            margins = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                outer.right() - inner.right(), outer.bottom() - inner.bottom());
        } else {
            room.Screen = ScreenArea(&box_);
            room.Work = room.Screen;
        }
        const int frameX = margins.left() + margins.right();
        const int frameY = margins.top() + margins.bottom();
        // The box's size is its client area; the frame is added so PlaceToolWindow works on outer
        // rectangles, and it is taken off again before the geometry is set.
        const Size own { box_.width() + frameX, box_.height() + frameY };
        // A readable size of zero stays zero, so it cannot raise the window above its own size.
        const Size readable { readable_.cx > 0 ? readable_.cx + frameX : 0,
            readable_.cy > 0 ? readable_.cy + frameY : 0 };
        const Rect outer = PlaceToolWindow(own, readable, offset_, room);
        SetClientGeometry(box_,
            { outer.left + margins.left(), outer.top + margins.top(), outer.right - margins.right(),
                outer.bottom - margins.bottom() });
    }

    QWidget& box_;
    App& app_;
    Size readable_;
    Point offset_;
    std::optional<Rect> place_;
};

} // namespace

Rect PlaceToolWindow(Size own, Size readable, Point offset, const ToolWindowRoom& room)
{
    const Rect& screen = room.Screen;
    const Rect& work = room.Work;
    // The larger of the window's own size and the readable size, capped at the screen's size when
    // there is a screen.
    int width = std::max({ own.cx, readable.cx, 0 });
    int height = std::max({ own.cy, readable.cy, 0 });
    if (!screen.IsEmpty()) {
        width = std::min(width, screen.Width());
        height = std::min(height, screen.Height());
    }
    // Over the work area: back from its right and bottom edges, but never before its corner.
    int x = std::max(work.left, std::min(work.left + std::max(0, offset.x), work.right - width));
    int y = std::max(work.top, std::min(work.top + std::max(0, offset.y), work.bottom - height));
    if (!screen.IsEmpty()) {
        // Then the window is kept wholly on the screen, which wins where the work area would push
        // it off.
        x = std::max(screen.left, std::min(x, screen.right - width));
        y = std::max(screen.top, std::min(y, screen.bottom - height));
    }
    return { x, y, x + width, y + height };
}

ToolWindowRoom RoomOf(const Frame& frame)
{
    const QMainWindow* main = frame.Native().main;
    if (!main)
        return {};
    ToolWindowRoom room;
    room.Screen = ScreenArea(main);
    // The central widget's position is mapped to screen coordinates; without a central widget the
    // main window's geometry is used.
    if (const QWidget* middle = main->centralWidget())
        room.Work = FromQt(QRect(middle->mapToGlobal(QPoint(0, 0)), middle->size()));
    else
        room.Work = FromQt(main->geometry());
    return room;
}

void OpenAsToolWindow(Window& window, Size readable, std::optional<Rect> place)
{
    QWidget* box = window.Native().outer;
    if (!box)
        return;
    Point offset;
    // Only a dialog has a template position; its x and y in dialog units become the offset from
    // the work area's corner, and other windows use (0, 0).
    if (const auto* dialog = dynamic_cast<const Dialog*>(&window))
        offset = { dialog->Units().ToPixelsX(dialog->GetTemplate().x),
            dialog->Units().ToPixelsY(dialog->GetTemplate().y) };
    // The box owns the new FirstShow as its parent.
    new FirstShow(*box, window.GetApp(), readable, offset, place);
}

std::optional<Rect> ToolWindowPlace(const Window& window)
{
    const QWidget* box = window.Native().outer;
    // Before the first show the geometry is not yet the placed one, so nothing is reported.
    if (!box || !box->property(ShownProperty).toBool())
        return std::nullopt;
    // The client geometry, the same form SetClientGeometry applies, so a reported place can be
    // handed back to OpenAsToolWindow.
    return FromQt(box->geometry());
}

} // namespace platform
