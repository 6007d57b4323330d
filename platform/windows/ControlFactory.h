#pragma once
// Makes the toolkit widgets of child controls and turns their signals into the original's
// notifications (internal to the layer).

#include "platform/drawing/Geometry.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/ControlTemplate.h"

#include <QFont>
#include <QScrollBar>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Window;
}

namespace platform::internal {

// The toolkit font standing for a template font.
QFont ControlFont(std::string_view face, int points);

// Makes the control's widget on the owner's canvas at `rect` (client pixels) and connects it.
std::unique_ptr<ControlNative> MakeControl(Window& owner, const ControlTemplate& control, const Rect& rect);

// A control notification for its window; dropped while the window's data exchange runs.
void Notify(Window& owner, int id, int code);

// A scroll bar that moves only when the program sets it: line, page and end actions are
// reported and the bar stays; a dragged thumb reports its track and release positions and goes
// back to the program's position; the release of a line or page press reports SB_ENDSCROLL.
// A wheel over the bar goes to `wheelTarget` when there is one (a window's own bar passes it to
// the window).
QScrollBar* MakeDrivenScrollBar(Qt::Orientation orientation, QWidget* parent,
    std::function<void(unsigned code, int position)> deliver, QWidget* wheelTarget = nullptr);

// The text a static shows: "&x" shows "x", "&&" shows "&".
QString WithoutMnemonics(std::string_view text);

// The text a list box shows for an entry (tabs expanded where it uses tab stops).
QString ShownItemText(const QString& item, const ControlNative& list);

// Makes `buddy` the up-down's buddy: placed against it, its text following the position.
void AttachBuddy(ControlNative& upDown, ControlNative* buddy);

// Shows an up-down's position in its buddy (UDS_SETBUDDYINT).
void ShowBuddyPosition(ControlNative& upDown);

// The picture an image control or a bitmap button shows (from the owner's picture registry).
void ApplyPicture(ControlNative& control);

} // namespace platform::internal
