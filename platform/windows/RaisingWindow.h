#pragma once
// The window a message box or a modal dialog opened now belongs over (internal to the layer).

class QWidget;

namespace platform {
class App;
}

namespace platform::internal {

// The modal dialog that is running (the box or dialog comes from its check or handler), else
// the active window, else the program's main window; nullptr when there is none. `self` is
// never its own. The active window alone will not do: it is none for a moment after a box
// closed, until the display server has given the focus back.
QWidget* RaisingWindow(const App& app, const QWidget* self = nullptr);

} // namespace platform::internal
