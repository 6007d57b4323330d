#pragma once
// The real message box on the toolkit (internal to the layer).

#include "platform/windows/MessageBoxHandler.h"

namespace platform {
class App;
}

namespace platform::internal {

// Centred over the window that raised it; a key that closes it stays its own: its release and
// the repeats of a held key never reach the window below, and that window gets the focus back.
class QtMessageBox : public MessageBoxHandler {
public:
    explicit QtMessageBox(const App& app)
        : app_(app)
    {
    }
    int Show(const MessageBoxRequest& request, ModalLoop& loop) override;

private:
    const App& app_;
};

} // namespace platform::internal
