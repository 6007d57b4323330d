#pragma once
// Shows a message box and returns the answer. The App has a real one; tests install a
// scripted one (platform/testing/ScriptedMessageBoxes.h).

#include "platform/windows/MessageBox.h"

namespace platform {

class ModalLoop;

class MessageBoxHandler {
public:
    // `loop` runs the application's modal loop while the box is open (timers keep ticking).
    virtual int Show(const MessageBoxRequest& request, ModalLoop& loop) = 0;

protected:
    ~MessageBoxHandler() = default;
};

} // namespace platform
