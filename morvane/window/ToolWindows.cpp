#include "morvane/window/ToolWindows.h"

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

std::unique_ptr<platform::Window> CreateDigitalAnalyzerWindow(platform::App& app)
{
    return Make(app, "Digitális jelanalizátor", "MS Sans Serif", 379, 183);
}

std::unique_ptr<platform::Window> CreateAnalogAnalyzerWindow(platform::App& app)
{
    return Make(app, "Analóg jelanalizátor", "MS Sans Serif", 379, 185);
}

} // namespace morvane::window
