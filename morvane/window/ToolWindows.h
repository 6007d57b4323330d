#pragma once
// The view's analyser windows, made once at start-up, hidden, and kept for the program's life
// (as is the S5 program listing, CS5ListDlg). Until the analysers exist these are plain tool
// windows with their captions and sizes.

#include <memory>

namespace platform {
class App;
class Window;
} // namespace platform

namespace morvane::window {

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app);
std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app);

} // namespace morvane::window
