#pragma once
// What an update handler is given: it may enable or disable the command and set its check mark
// (a toolbar button shows the mark as pressed). A call it does not make leaves that state to the
// framework: a command nobody handles is greyed, and the mark stays as it was last set.

#include <optional>

namespace platform {

class CmdUI {
public:
    explicit CmdUI(int id)
        : id_(id)
    {
    }

    int Id() const { return id_; }
    void Enable(bool on = true) { enabled_ = on; }
    // 0 clear, 1 checked.
    void SetCheck(int check = 1) { checked_ = check != 0; }

    const std::optional<bool>& Enabled() const { return enabled_; }
    const std::optional<bool>& Checked() const { return checked_; }

private:
    int id_;
    std::optional<bool> enabled_;
    std::optional<bool> checked_;
};

} // namespace platform
