#pragma once
// Acts on a window's controls as a user would, for tests: clicks, typing, choosing entries,
// dragging thumbs and pressing up-down arrows go through the toolkit's own input path, so the
// controls' own rules (validators, hit areas, notifications) apply. The window must be shown.

#include "platform/drawing/Geometry.h"

#include <string_view>

namespace platform {
class ModalLoop;
class Window;
} // namespace platform

namespace platform::testing {

class DialogDriver {
public:
    DialogDriver(Window& window, ModalLoop& loop);

    Window& Target() const { return window_; }

    // A left click at the control's centre, or at a point of it (control pixels).
    void Click(int id);
    void ClickAt(int id, Point point);
    // Gives the control the focus and types `text` over its whole content, key by key.
    void Type(int id, std::string_view text);
    // A key pressed and released with the focus on the control (0: wherever the focus is).
    void PressKey(int id, unsigned virtualKey, unsigned modifiers = 0);
    // Picks an entry of a combo box (from its dropped list) or a list box (a click on it).
    void Choose(int id, int index);
    void DoubleClickItem(int id, int index);
    // Drags the thumb of a trackbar or scroll bar to `position` and lets it go.
    void DragThumb(int id, int position);
    // Turns the wheel over the control by `notches` (positive: away from the user).
    void Wheel(int id, int notches);
    // Presses and lets go an up-down's up or down arrow.
    void ClickArrow(int id, bool up);
    // Lets `ticks` window-timer ticks run, as if the user waited.
    void RunTicks(int ticks);

private:
    ModalLoop& loop_;
    Window& window_;
};

} // namespace platform::testing
