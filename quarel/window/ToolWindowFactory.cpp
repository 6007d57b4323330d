/*
 * Builds the ladder, status table and TD 200 tool windows from one shared context of app, PLC
 * state and Quarel state, and passes each window to OpenAsToolWindow before handing it back to the
 * caller.
 */
#include "quarel/window/ToolWindowFactory.h"

#include "platform/dialogs/ToolWindowPlace.h"

#include "quarel/monitor/CStatusTableDlg.h"
#include "quarel/monitor/CTd200Dlg.h"

namespace quarel::window {

std::unique_ptr<ladder::CKopDlg> CreateLadderWindow(
    const ToolWindowContext& context, std::optional<platform::Rect> place)
{
    state::QuarelState& quarel = context.Quarel;
    // The lambda captures the state by reference, so the ladder reads ProgramStatusFlag's value at
    // each call, not its value at creation.
    auto window = std::make_unique<ladder::CKopDlg>(
        context.App, context.Plc, [&quarel] { return quarel.ProgramStatusFlag; });
    // A given `place` puts the new ladder where the window it replaces stood; LadderReadableSize
    // is the least size it opens at.
    platform::OpenAsToolWindow(*window, LadderReadableSize, place);
    return window;
}

std::unique_ptr<platform::Window> CreateStatusTableWindow(const ToolWindowContext& context)
{
    auto window
        = std::make_unique<monitor::CStatusTableDlg>(context.App, context.Plc, context.Quarel.StatusTable);
    platform::OpenAsToolWindow(*window, {});
    return window;
}

std::unique_ptr<platform::Window> CreateTd200Window(const ToolWindowContext& context)
{
    state::QuarelState& quarel = context.Quarel;
    // Like the ladder, the TD 200 window reads CpuAddress through a reference, so a later address
    // change reaches it.
    auto window = std::make_unique<monitor::CTd200Dlg>(
        context.App, context.Plc, [&quarel] { return quarel.CpuAddress; });
    platform::OpenAsToolWindow(*window, {});
    return window;
}

} // namespace quarel::window
