#pragma once
// Runs a modal dialog in a nested event loop until it ends (internal to the layer).

#include "platform/dialogs/DialogHandler.h"

namespace platform::internal {

class QtDialogRunner : public DialogHandler {
public:
    void RunModal(Dialog& dialog, ModalLoop& loop) override;
};

} // namespace platform::internal
