/*
 * Edits a picture element's name, file, transparency and stretch checks, filled from a placed
 * element or from the defaults and written back at OK. The browse button opens the file at once.
 * Otherwise OK opens it through the base's reopen flag.
 */
#include "morvane/dialogs/CPictureDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/windows/ControlCodes.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PictureIds;
constexpr const char* CannotOpen = "No se puede abrir el fichero";
} // namespace

CPictureDlg::CPictureDlg(platform::App& app, scene::MorvaneState& state)
    : CPictureFileDlg(app, scene::TemplateId(scene::PropertyDialog::Picture), state)
{
    // Only picture 0 is used here, and a successful browse clears the reopen flag so OK does not
    // open the file again.
    MapNotify(I::Browse1, platform::BN_CLICKED,
        [this] { BrowsePicture(0, I::File1, State().PictureFile.PhotoPictureReopen, CannotOpen); });
}

void CPictureDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
    dx.Text(I::File1, File);
    dx.Check(I::Transparent, Transparent);
    dx.Check(I::StretchX, StretchX);
    dx.Check(I::StretchY, StretchY);
}

void CPictureDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    File = buffer.FileText;
    // A placed element's file name has not been opened in this run, so OK must open it or find it
    // still held.
    State().PictureFile.PhotoPictureReopen = 1;
    // Any nonzero stored value shows as a checked box.
    StretchX = buffer.Aux2 != 0 ? 1 : 0;
    StretchY = buffer.Aux3 != 0 ? 1 : 0;
    Transparent = buffer.Option != 0 ? 1 : 0;
}

void CPictureDlg::ShowDefaults()
{
    NameText = "Fotó";
    File = ".bmp";
    Transparent = StretchX = StretchY = 0;
}

// Returning false keeps the dialog open and leaves the buffer unwritten.
bool CPictureDlg::AcceptOk(bool)
{
    return ReopenPicture(0, File, State().PictureFile.PhotoPictureReopen, CannotOpen);
}

void CPictureDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.FileText = File;
    // Variant is written 1 on every OK, whatever the buffer held.
    buffer.Variant = 1;
    buffer.Aux2 = StretchX;
    buffer.Aux3 = StretchY;
    buffer.Option = Transparent;
}

} // namespace morvane::dialogs
