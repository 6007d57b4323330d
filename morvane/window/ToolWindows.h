#pragma once
// The view's three tool windows, made once at start-up, hidden, and kept for the program's
// life: the digital and the analog signal analysers and the S5 program listing. Until the
// analysers and the listing exist these are plain tool windows with their captions and sizes.

#include <memory>

namespace platform {
class App;
class Window;
} // namespace platform

namespace morvane::window {

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app);
std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app);
std::unique_ptr<platform::Window> CreateS5ListWindow(platform::App& app);

} // namespace morvane::window
