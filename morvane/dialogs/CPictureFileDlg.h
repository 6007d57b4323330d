#pragma once
// The base of the two picture dialogs (the custom element and the photo): a browse button opens
// the chosen .bmp file into its PictureFile at once (the chosen folder becomes the current
// directory, and the field shows the file's name without it; a name the scene file cannot hold,
// with "*", "#" or "$", is refused with a box, the field and its file kept); at OK a field whose
// file was not opened in this run is opened by its name, unless it still names a picture the
// edited element shows (PictureFiles::Held), and a file that cannot be opened refuses the OK.
// The box about a file that cannot be opened names it. Cancel closes the files opened in the
// dialog.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CPictureFileDlg : public CPropertyDlg {
public:
    void OnCancel() override;

protected:
    using CPropertyDlg::CPropertyDlg;

    // Picture `which` (0 or 1) chosen with the file dialog into the field `fieldId`; `reopen`
    // is its reopen flag, `failure` the message when the file cannot be opened.
    void BrowsePicture(int which, int fieldId, int& reopen, const char* failure);
    // At OK: the field's file opened when `reopen` is 1; false (after `failure`) when it cannot be.
    bool ReopenPicture(int which, const std::string& field, int& reopen, const char* failure);

private:
    // `tried` is the full path looked for, for the box when it cannot be opened.
    bool OpenPicture(int which, const std::string& path, std::string& tried);
};

} // namespace morvane::dialogs
