#pragma once
// Runs a modal dialog until it ends. The App has a real one; tests install a scripted one
// (platform/testing/ScriptedDialogs.h).

namespace platform {

class Dialog;
class ModalLoop;

class DialogHandler {
public:
    // The dialog is made, initialised and shown; returns once it has ended (EndDialog).
    // `loop` runs the application's modal loop (timers keep ticking).
    virtual void RunModal(Dialog& dialog, ModalLoop& loop) = 0;

protected:
    ~DialogHandler() = default;
};

} // namespace platform
