#include "quarel/window/ToolWindowFactory.h"

#include "platform/ToolWindowPlace.h"

#include "quarel/ladder/CKopDlg.h"
#include "quarel/monitor/CStatusTableDlg.h"
#include "quarel/monitor/CTd200Dlg.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

namespace {

// Closing a tool window takes the check mark off its View command.
std::function<void()> Uncheck(const ToolWindowContext& context, int commandId)
{
    auto check = context.CheckCommand;
    return [check, commandId] {
        if (check)
            check(commandId, false);
    };
}

} // namespace

std::unique_ptr<platform::Window> CreateLadderWindow(
    const ToolWindowContext& context, std::optional<platform::Rect> place)
{
    QuarelState& quarel = context.Quarel;
    auto window = std::make_unique<ladder::CKopDlg>(
        context.App, context.Plc, [&quarel] { return quarel.ProgramStatusFlag; },
        Uncheck(context, res::ID_VIEW_PROGRAM_KOP));
    platform::OpenAsToolWindow(*window, LadderReadableSize, place);
    return window;
}

void ScrollLadderHome(platform::Window& ladder)
{
    static_cast<ladder::CKopDlg&>(ladder).ScrollHome();
}

std::unique_ptr<platform::Window> CreateStatusTableWindow(const ToolWindowContext& context)
{
    auto window = std::make_unique<monitor::CStatusTableDlg>(
        context.App, context.Plc, context.Quarel.StatusTable, Uncheck(context, res::ID_VIEW_STATE_TABLE));
    platform::OpenAsToolWindow(*window, {});
    return window;
}

std::unique_ptr<platform::Window> CreateTd200Window(const ToolWindowContext& context)
{
    QuarelState& quarel = context.Quarel;
    auto window = std::make_unique<monitor::CTd200Dlg>(
        context.App, context.Plc, [&quarel] { return quarel.CpuAddress; },
        Uncheck(context, res::ID_VIEW_TD200));
    platform::OpenAsToolWindow(*window, {});
    return window;
}

} // namespace quarel::window
