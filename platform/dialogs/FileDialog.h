#pragma once
// The open and save dialogs. The filter is the programs' "Text (*.txt)|*.txt|All (*.*)|*.*||";
// a default extension is added to a typed name that has none; without one a save dialog adds
// the extension of the type it shows ("*.txt"), and an open dialog uses the name as typed. A
// confirmed choice makes its folder the current directory unless OFN_NOCHANGEDIR.
// A dialog opens in the folder where the program's last file dialog chose a file (the current
// folder before the first), unless its request names a folder; a folder in the initial file
// name goes before both.
//
//     FileDialog dialog(app, true, {}, {}, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
//     if (dialog.DoModal() == IDOK) Load(dialog.GetPathName());

#include "platform/dialogs/CommonDialogHandler.h"

#include <string>
#include <string_view>

namespace platform {

class App;

inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002; // a save dialog asks before replacing
inline constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
inline constexpr unsigned OFN_NOCHANGEDIR = 0x00000008;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000; // an open dialog refuses missing files

class FileDialog {
public:
    FileDialog(App& app, bool openFileDialog, std::string_view defaultExtension = {},
        std::string_view fileName = {}, unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        std::string_view filter = {});

    // Title and starting folder may be set before DoModal.
    FileDialogRequest& Request() { return request_; }

    // IDOK once a name is accepted, IDCANCEL otherwise. A name the flags refuse is answered by
    // the original's message box and the dialog is shown again.
    int DoModal();

    // The accepted file: absolute path, name with extension, extension, name without it.
    const std::string& GetPathName() const { return path_; }
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;

private:
    App& app_;
    FileDialogRequest request_;
    std::string path_;
};

} // namespace platform
