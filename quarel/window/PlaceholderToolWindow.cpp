/*
 * Tool window with only a caption, sized to the given client size. On close it runs the optional
 * callback first, then the base close.
 */
#include "quarel/window/PlaceholderToolWindow.h"

namespace quarel::window {

PlaceholderToolWindow::PlaceholderToolWindow(
    platform::App& app, std::string_view caption, platform::Size clientSize, std::function<void()> onClose)
    : ToolWindow(app, caption)
    , onClose_(std::move(onClose))
{
    SetClientSize(clientSize);
}

void PlaceholderToolWindow::OnClose()
{
    if (onClose_)
        onClose_();
    ToolWindow::OnClose();
}

} // namespace quarel::window
