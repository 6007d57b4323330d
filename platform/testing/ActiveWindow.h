#pragma once
// Which of the program's windows is in front: the active one, which the keyboard goes to.

namespace platform {
class Window;
}

namespace platform::testing {

// True when the top-level window that holds `window` is the application's active window.
bool IsActiveWindow(const Window& window);

} // namespace platform::testing
