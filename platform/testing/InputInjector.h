#pragma once
// Mouse and keyboard input for window tests, fed through the toolkit's own input path (the
// way a display server's events arrive), so double-click detection and focus work as for a
// user. The window must be shown. Modifiers are MK_SHIFT / MK_CONTROL flags.

#include "platform/drawing/Geometry.h"

#include <string_view>

namespace platform {
class Frame;
class Window;
} // namespace platform

namespace platform::testing {

enum class MouseButton { Left, Right };

class InputInjector {
public:
    void MouseDown(Window& window, MouseButton button, Point point, unsigned modifiers = 0);
    void MouseUp(Window& window, MouseButton button, Point point, unsigned modifiers = 0);
    void MouseMove(Window& window, Point point, unsigned modifiers = 0);
    // Press and release; a later click is never taken for the second half of a double-click.
    void Click(Window& window, MouseButton button, Point point, unsigned modifiers = 0);
    // Two clicks in quick succession.
    void DoubleClick(Window& window, MouseButton button, Point point, unsigned modifiers = 0);
    void Wheel(Window& window, int delta, Point point, unsigned modifiers = 0);

    // A key by its virtual-key code, with the text it types (if any). The window gets the focus.
    void KeyDown(Window& window, unsigned virtualKey, unsigned modifiers = 0, std::string_view text = {},
        bool autoRepeat = false);
    void KeyUp(Window& window, unsigned virtualKey, unsigned modifiers = 0);
    // A key pressed and released while a menu or a drop-down list is open, sent where the
    // display server sends it; false when none is open.
    bool PressKeyInOpenPopup(unsigned virtualKey, unsigned modifiers = 0, std::string_view text = {});

    // The close box of a top-level window or of a frame.
    void CloseBox(Window& window);
    void CloseBox(Frame& frame);
    // Drags a top-level window by its caption and frame to `place` (screen pixels, frame left
    // out), as the window manager would move and size it.
    void MoveWindow(Window& window, const Rect& place);

private:
    void Send(Window& window, int type, MouseButton button, Point point, unsigned modifiers);

    int timestamp_ = 1000;
    int held_ = 0; // toolkit button bits held down
};

} // namespace platform::testing
