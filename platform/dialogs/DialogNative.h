#pragma once
// What a Dialog keeps of the toolkit (internal to the layer).

#include <QEventLoop>
#include <QPointer>

namespace platform::internal {

class DialogBox;

struct DialogNative {
    QPointer<DialogBox> box;
    // The loop of a real modal run, ended by EndDialog.
    QEventLoop* loop = nullptr;
};

} // namespace platform::internal
