#pragma once
// The view's two analyser windows, made once at start-up, hidden, and kept for the program's life
// (as is the S5 program listing, CS5ListDlg); they trace the plant's images. Each opens over
// Morvane's window, below its menu and toolbars (platform/dialogs/ToolWindowPlace.h).

#include <memory>

namespace platform {
class App;
class Window;
} // namespace platform

namespace morvane::scene {
struct PlantIo;
}

namespace morvane::window {

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app, const scene::PlantIo& io);
std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app, const scene::PlantIo& io);

} // namespace morvane::window
