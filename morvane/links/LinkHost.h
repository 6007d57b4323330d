#pragma once
// What the links ask of Morvane's view during the tick and the RUN/STOP commands: status-bar
// texts (a PLC lost and found again, on any link), the default beep, the exclamation box for
// serial line errors and the fall back to edit mode when the serial port cannot be opened
// again. The window's MorvaneLinks implements it; tests record the calls.

#include <string>

namespace morvane::links {

// The status-bar pane the link writes.
inline constexpr int MessagePane = 0;

class LinkHost {
public:
    virtual ~LinkHost() = default;

    virtual void SetPaneText(int pane, const std::string& text) = 0;
    // The system's default beep.
    virtual void Beep() = 0;
    // A message box with an exclamation icon and an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // A link could not be opened: all four link kinds off, edit mode on, connection mode off.
    virtual void ReturnToEditMode() = 0;
};

} // namespace morvane::links
