#pragma once
// Runs modal dialogs by script, for tests: each run takes the next script, which acts on the
// dialog through a DialogDriver and ends it by pressing a button. Install it with
// App::SetDialogHandler. A dialog with no script left, or left open by its script, ends with
// IDCANCEL and is counted.

#include "platform/dialogs/DialogHandler.h"
#include "platform/testing/DialogDriver.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::testing {

class ScriptedDialogs : public DialogHandler {
public:
    using Script = std::function<void(DialogDriver&)>;

    void Push(Script script) { script_.push_back(std::move(script)); }

    void RunModal(Dialog& dialog, ModalLoop& loop) override;

    // Captions of the dialogs run, in order.
    const std::vector<std::string>& Shown() const { return shown_; }
    std::size_t Remaining() const { return script_.size(); }
    int Unscripted() const { return unscripted_; }
    int LeftOpen() const { return leftOpen_; }

private:
    std::deque<Script> script_;
    std::vector<std::string> shown_;
    int unscripted_ = 0;
    int leftOpen_ = 0;
};

} // namespace platform::testing
