#pragma once
// What the mode commands ask of the view: status panes, the clipboard emptied, a repaint and
// the default beep. This base does none of them (a headless runner's view).

#include <string_view>

namespace morvane::scene {

// Status-bar panes: messages and prompts, the operating mode, "Run" or "Stop".
inline constexpr int MessagePane = 0;
inline constexpr int ModePane = 1;
inline constexpr int RunPane = 2;

class ModeHost {
public:
    virtual ~ModeHost() = default;

    virtual void SetPaneText(int pane, std::string_view text) { }
    // Withdraws Morvane's last exchange text from the clipboard.
    virtual void EmptyClipboard() { }
    // The whole view, erased first or not.
    virtual void InvalidateView(bool erase) { }
    virtual void Beep() { }
};

} // namespace morvane::scene
