#include "morvane/window/ToolWindows.h"

#include "morvane/dialogs/CAnalogAnalyzerDlg.h"
#include "morvane/dialogs/CDigitalAnalyzerDlg.h"
#include "platform/dialogs/ToolWindowPlace.h"

namespace morvane::window {

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    auto window = std::make_unique<dialogs::CDigitalAnalyzerDlg>(app, io);
    platform::OpenAsToolWindow(*window, {});
    return window;
}

std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    auto window = std::make_unique<dialogs::CAnalogAnalyzerDlg>(app, io);
    platform::OpenAsToolWindow(*window, {});
    return window;
}

} // namespace morvane::window
