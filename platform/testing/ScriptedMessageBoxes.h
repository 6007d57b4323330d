#pragma once
// Answers message boxes from a script and records every box shown. Install it with
// App::SetMessageBoxHandler. A scripted answer may hold the box open for some timer ticks
// first; those ticks reach the window timers inside the box, as the real modal loop does.

#include "platform/windows/MessageBoxHandler.h"
#include "platform/windows/ModalLoop.h"

#include <deque>
#include <vector>

namespace platform::testing {

class ScriptedMessageBoxes : public MessageBoxHandler {
public:
    struct Answer {
        int Code;
        int HoldTicks = 0;
    };

    void Push(int answer, int holdTicks = 0) { script_.push_back(Answer { answer, holdTicks }); }

    int Show(const MessageBoxRequest& request, ModalLoop& loop) override;

    const std::vector<MessageBoxRequest>& Shown() const { return shown_; }
    std::size_t Remaining() const { return script_.size(); }
    // Boxes shown with nothing left in the script (they answered their Esc answer, or the
    // first button when Esc cannot close them).
    int Unscripted() const { return unscripted_; }
    // Scripted answers that were not one of the box's buttons (the box answered as if
    // unscripted).
    int Mismatched() const { return mismatched_; }

private:
    std::deque<Answer> script_;
    std::vector<MessageBoxRequest> shown_;
    int unscripted_ = 0;
    int mismatched_ = 0;
};

} // namespace platform::testing
