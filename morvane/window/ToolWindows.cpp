#include "morvane/window/ToolWindows.h"

#include "morvane/dialogs/CAnalogAnalyzerDlg.h"
#include "morvane/dialogs/CDigitalAnalyzerDlg.h"

#include "platform/DialogUnits.h"
#include "platform/ToolWindow.h"

namespace morvane::window {
namespace {

std::unique_ptr<platform::Window> Make(
    platform::App& app, std::string_view caption, std::string_view font, int widthUnits, int heightUnits)
{
    auto window = std::make_unique<platform::ToolWindow>(app, caption);
    const platform::DialogUnits units(font, 8);
    window->SetClientSize({ units.ToPixelsX(widthUnits), units.ToPixelsY(heightUnits) });
    return window;
}

} // namespace

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    return std::make_unique<dialogs::CDigitalAnalyzerDlg>(app, io);
}

std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app, const scene::PlantIo& io)
{
    return std::make_unique<dialogs::CAnalogAnalyzerDlg>(app, io);
}

std::unique_ptr<platform::Window> CreateS5ListWindow(platform::App& app)
{
    return Make(app, "S5 PLC program", "Courier", 79, 167);
}

} // namespace morvane::window
