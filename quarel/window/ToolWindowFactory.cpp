#include "quarel/window/ToolWindowFactory.h"

#include "quarel/res/QuarelIds.h"
#include "quarel/window/PlaceholderToolWindow.h"

#include <string_view>

namespace quarel::window {

namespace {

std::unique_ptr<platform::Window> Placeholder(
    const ToolWindowContext& context, std::string_view caption, platform::Size size, int commandId)
{
    auto check = context.CheckCommand;
    return std::make_unique<PlaceholderToolWindow>(context.App, caption, size, [check, commandId] {
        if (check)
            check(commandId, false);
    });
}

} // namespace

std::unique_ptr<platform::Window> CreateLadderWindow(const ToolWindowContext& context)
{
    return Placeholder(context, "KOP", { 480, 360 }, res::ID_VIEW_PROGRAM_KOP);
}

std::unique_ptr<platform::Window> CreateStatusTableWindow(const ToolWindowContext& context)
{
    return Placeholder(context, "State Table", { 420, 200 }, res::ID_VIEW_STATE_TABLE);
}

std::unique_ptr<platform::Window> CreateTd200Window(const ToolWindowContext& context)
{
    return Placeholder(context, "TD200", { 360, 240 }, res::ID_VIEW_TD200);
}

} // namespace quarel::window
