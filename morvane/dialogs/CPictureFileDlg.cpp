#include "morvane/dialogs/CPictureFileDlg.h"

#include "platform/dialogs/FileDialog.h"
#include "platform/windows/MessageBox.h"

#include <filesystem>
#include <fstream>

namespace morvane::dialogs {
namespace {
constexpr const char* RefusedName = "El nombre del fichero no puede contener los caracteres *, # ni $";
} // namespace

bool CPictureFileDlg::OpenPicture(int which, const std::string& path)
{
    scene::PictureFile& file = State().PictureFile.File[which == 0 ? 0 : 1];
    // A file still open from an earlier choice is closed first.
    file = {};
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    if (path.empty() || error || !std::filesystem::is_regular_file(full, error)
        || !std::ifstream(full, std::ios::binary))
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
    if (!OpenPicture(which, dialog.GetPathName())) {
        ShowMessage(failure);
        return;
    }
    SetDlgItemText(fieldId, dialog.GetFileName());
    reopen = 0;
}

bool CPictureFileDlg::ReopenPicture(int which, const std::string& field, int& reopen, const char* failure)
{
    if (reopen != 1)
        return true;
    if (!OpenPicture(which, field)) {
        ShowMessage(failure);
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
