#include "morvane/dialogs/CPictureFileDlg.h"

#include "platform/dialogs/FileDialog.h"
#include "platform/windows/MessageBox.h"

#include <filesystem>
#include <fstream>

namespace morvane::dialogs {
namespace {
constexpr const char* RefusedName = "El nombre del fichero no puede contener los caracteres *, # ni $";

// The message about a file, naming it.
std::string Naming(const char* message, const std::string& path)
{
    return path.empty() ? std::string(message) : std::string(message) + " \"" + path + "\"";
}

} // namespace

bool CPictureFileDlg::OpenPicture(int which, const std::string& path, std::string& tried)
{
    scene::PictureFile& file = State().PictureFile.File[which == 0 ? 0 : 1];
    // A file still open from an earlier choice is closed first.
    file = {};
    tried = path;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    if (path.empty() || error)
        return false;
    tried = full.string();
    if (!std::filesystem::is_regular_file(full, error) || !std::ifstream(full, std::ios::binary))
        return false;
    file.Path = full.string();
    file.Open = true;
    return true;
}

void CPictureFileDlg::BrowsePicture(int which, int fieldId, int& reopen, const char* failure)
{
    platform::FileDialog dialog(
        GetApp(), true, "bmp", "*.bmp", platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The scene file keeps the name between its delimiters, so a name holding one would be
    // cut on the way back; refused before the earlier choice is given up.
    if (dialog.GetFileName().find_first_of(RefusedTextCharacters) != std::string::npos) {
        ShowMessage(RefusedName);
        return;
    }
    std::string tried;
    if (!OpenPicture(which, dialog.GetPathName(), tried)) {
        ShowMessage(Naming(failure, tried));
        return;
    }
    SetDlgItemText(fieldId, dialog.GetFileName());
    reopen = 0;
}

bool CPictureFileDlg::ReopenPicture(int which, const std::string& field, int& reopen, const char* failure)
{
    if (reopen != 1)
        return true;
    // The picture shown already is kept from where it was loaded: its name alone, taken from
    // whatever folder is current now, may lead nowhere.
    if (State().PictureFile.IsHeld(which, field)) {
        State().PictureFile.File[which == 0 ? 0 : 1] = {};
        reopen = 0;
        return true;
    }
    std::string tried;
    if (!OpenPicture(which, field, tried)) {
        ShowMessage(Naming(failure, tried));
        return false;
    }
    reopen = 0;
    return true;
}

void CPictureFileDlg::OnCancel()
{
    State().PictureFile.CloseAll();
    CPropertyDlg::OnCancel();
}

} // namespace morvane::dialogs
