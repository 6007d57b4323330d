#pragma once
// A modeless tool window: a top-level window owned by the main frame, made hidden, shown by
// the command that names it, and hidden (not destroyed) when its close box is used.

#include "platform/windows/Window.h"

namespace platform {

class ToolWindow : public Window {
public:
    ToolWindow(App& app, std::string_view caption);

    // The close box hides the window. Overrides that keep it open simply do not call this.
    void OnClose() override;
};

} // namespace platform
