#pragma once
// The real message box on the toolkit (internal to the layer).

#include "platform/MessageBoxHandler.h"

namespace platform::internal {

class QtMessageBox : public MessageBoxHandler {
public:
    int Show(const MessageBoxRequest& request, ModalLoop& loop) override;
};

} // namespace platform::internal
