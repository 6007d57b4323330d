#include "morvane/window/ToolWindows.h"

#include "morvane/dialogs/CAnalogAnalyzerDlg.h"
#include "morvane/dialogs/CDigitalAnalyzerDlg.h"

namespace morvane::window {

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    return std::make_unique<dialogs::CDigitalAnalyzerDlg>(app, io);
}

std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    return std::make_unique<dialogs::CAnalogAnalyzerDlg>(app, io);
}

} // namespace morvane::window
