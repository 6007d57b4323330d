#pragma once
// The two programs exchange through the X11 clipboard. Under Wayland a window without the
// keyboard focus may neither read nor set the clipboard, so there they run on Xwayland.

namespace platform {

// Whether Qt must be told to use X11: in a Wayland session with an X display at hand, unless
// the user chose a platform. Empty values count as unset.
bool ShouldForceX11(const char* qpaPlatform, const char* waylandDisplay, const char* display);

// Sets QT_QPA_PLATFORM=xcb when ShouldForceX11 says so for this process's environment.
// main() calls it before it creates the application.
void ForceX11ForClipboardExchange();

} // namespace platform
