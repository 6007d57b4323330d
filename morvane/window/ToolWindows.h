#pragma once
// The view's three tool windows, made once at start-up, hidden, and kept for the program's
// life: the digital and the analog signal analysers (which trace the plant's images) and the S5
// program listing. Until the listing exists it is a plain tool window with its caption and size.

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
std::unique_ptr<platform::Window> CreateS5ListWindow(platform::App& app);

} // namespace morvane::window
