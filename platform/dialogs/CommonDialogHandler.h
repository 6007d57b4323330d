#pragma once
// Shows the system's file and colour dialogs. The App has a real one; tests install a scripted
// one (platform/testing/ScriptedCommonDialogs.h).

#include "platform/dialogs/FileFilter.h"
#include "platform/drawing/Colour.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class ModalLoop;

// What a file dialog is asked to show.
struct FileDialogRequest {
    bool open = true; // an open dialog, or a save dialog
    std::string title;
    std::string filter; // as the program wrote it
    std::vector<FileFilter> filters; // the same, parsed
    unsigned flags = 0; // OFN_* (platform/dialogs/FileDialog.h)
    std::string defaultExtension;
    std::string initialName;
    std::string initialFolder; // empty: the current folder
};

// What the user chose in a file dialog.
struct FileDialogAnswer {
    std::string path; // as chosen or typed (a bare name is taken in the current folder)
    std::vector<std::string> patterns; // of the filter shown as the dialog closed ("*.cfg")
};

class CommonDialogHandler {
public:
    // The user's choice; nothing for Cancel. Checks and prompts that follow (existence,
    // overwriting, the type's extension) are the caller's.
    virtual std::optional<FileDialogAnswer> ShowFileDialog(const FileDialogRequest& request, ModalLoop& loop)
        = 0;
    // The colour chosen, or nothing for Cancel.
    virtual std::optional<Colour> ShowColourDialog(Colour initial, ModalLoop& loop) = 0;

protected:
    ~CommonDialogHandler() = default;
};

} // namespace platform
