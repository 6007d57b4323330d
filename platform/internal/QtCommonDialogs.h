#pragma once
// The toolkit's file and colour dialogs standing for the system's (internal to the layer).

#include "platform/CommonDialogHandler.h"

#include <QString>

namespace platform::internal {

class QtCommonDialogs : public CommonDialogHandler {
public:
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request, ModalLoop& loop) override;
    std::optional<Colour> ShowColourDialog(Colour initial, ModalLoop& loop) override;
};

// A filter entry as the toolkit's dialog takes it: the description without the patterns it
// may spell out, then the patterns in brackets, each also in capitals (names on this system
// are case-sensitive, the original's were not).
QString ToolkitFilter(const FileFilter& filter);

} // namespace platform::internal
