#pragma once
// Where a program's tool windows open (listings, the ladder, analysers): where a user can read
// them. A tool window opens at a readable size, inside the screen, over its own program's main
// window and clear of that window's menu and toolbars, at its template's offset from the corner
// of the part below them. Once shown it stays where the user puts it; a window made again in
// place of another takes the place and size the user gave the old one.
//
//     auto ladder = std::make_unique<CKopDlg>(app, plc, status);
//     platform::OpenAsToolWindow(*ladder, { 640, 480 });
//     ...
//     const auto place = platform::ToolWindowPlace(*ladder);
//     ladder = std::make_unique<CKopDlg>(app, plc, status);
//     platform::OpenAsToolWindow(*ladder, { 640, 480 }, place);

#include "platform/drawing/Geometry.h"

#include <optional>

namespace platform {

class Frame;
class Window;

// Where tool windows may stand, in screen pixels: the screen's free area, and the main frame's
// area below its menu and toolbars and above its status bar.
struct ToolWindowRoom {
    Rect Screen;
    Rect Work;
};

// The outer rectangle (frame included) of a tool window that opens: `own` is its size as made,
// `readable` the least size it is read at, `offset` where its template puts it from the work
// area's corner. It takes the larger of the two sizes, no larger than the screen; it stands at
// the offset, moved back left and up as far as needed to stay over the work area (never above
// or left of it), and then inside the screen.
Rect PlaceToolWindow(Size own, Size readable, Point offset, const ToolWindowRoom& room);

// The room the frame gives its tool windows now.
ToolWindowRoom RoomOf(const Frame& frame);

// Makes `window`, a tool window of the application's main frame, open by PlaceToolWindow the
// first time it is shown, or at `place` (a ToolWindowPlace of the window it replaces) when one
// is given. Call it once, while the window is still hidden.
void OpenAsToolWindow(Window& window, Size readable, std::optional<Rect> place = std::nullopt);

// Where the window stands and its size, frame left out, in screen pixels: what the user gave it
// by moving and resizing it. Nothing before it was first shown.
std::optional<Rect> ToolWindowPlace(const Window& window);

} // namespace platform
