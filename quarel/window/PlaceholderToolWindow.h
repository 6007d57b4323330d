#pragma once
// A plain tool window with a caption, standing in for a tool window whose own class plugs in
// through ToolWindowFactory. Its close box hides it and clears its menu item's check mark.

#include "platform/ToolWindow.h"

#include <functional>
#include <string_view>

namespace quarel::window {

class PlaceholderToolWindow : public platform::ToolWindow {
public:
    PlaceholderToolWindow(platform::App& app, std::string_view caption, platform::Size clientSize,
        std::function<void()> onClose);

    void OnClose() override;

private:
    std::function<void()> onClose_;
};

} // namespace quarel::window
