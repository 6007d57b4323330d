#pragma once
// The toolkit's file and colour dialogs standing for the system's (internal to the layer).

#include "platform/dialogs/CommonDialogHandler.h"

#include <QString>

namespace platform {
class App;
}

namespace platform::internal {

// Centred over the window that raised them.
class QtCommonDialogs : public CommonDialogHandler {
public:
    explicit QtCommonDialogs(const App& app)
        : app_(app)
    {
    }
    std::optional<FileDialogAnswer> ShowFileDialog(
        const FileDialogRequest& request, ModalLoop& loop) override;
    std::optional<Colour> ShowColourDialog(Colour initial, ModalLoop& loop) override;

private:
    const App& app_;
};

// A filter entry as the toolkit's dialog takes it: the description without the patterns it
// may spell out, then the patterns in brackets, each also in capitals (names on this system
// are case-sensitive, the original's were not).
QString ToolkitFilter(const FileFilter& filter);

} // namespace platform::internal
