#include "morvane/dialogs/CCustomElementDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/windows/ControlCodes.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PictureIds;
// This message is for the first picture; the second has its own text.
constexpr const char* CannotOpenFirst = "No se puede abrir el fichero";
constexpr const char* CannotOpenSecond = "No se puede abrir el archivo .bmp";
} // namespace

CCustomElementDlg::CCustomElementDlg(platform::App& app, scene::MorvaneState& state)
    : CPictureFileDlg(app, scene::TemplateId(scene::PropertyDialog::CustomElement), state)
{
    BindUpDown(I::ByteSpin, I::Byte, Byte);
    BindUpDown(I::BitSpin, I::Bit, Bit);
    // The area box is switched between "I" and "Q" by the up-down beside it.
    BindAreaSwitch(I::AreaSpin, I::Area, "I", "Q");
    // files refers into the shared state, so each click handler reads the reopen flag as it stands
    // at the time of the click.
    scene::PictureFiles& files = State().PictureFile;
    MapNotify(I::Browse1, platform::BN_CLICKED,
        [this, &files] { BrowsePicture(0, I::File1, files.CustomPictureReopen[0], CannotOpenFirst); });
    MapNotify(I::Browse2, platform::BN_CLICKED,
        [this, &files] { BrowsePicture(1, I::File2, files.CustomPictureReopen[1], CannotOpenSecond); });
}

void CCustomElementDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    dx.Text(I::Area, AreaText);
    dx.MaxChars(AreaText, 1);
    dx.Text(I::Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Text(I::Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(I::File1, File0);
    dx.MaxChars(File0, 100);
    dx.Text(I::File2, File1);
    dx.MaxChars(File1, 100);
    dx.Check(I::Transparent, Transparent);
    dx.Check(I::StretchX, StretchX);
    dx.Check(I::StretchY, StretchY);
}

void CCustomElementDlg::SetUpDowns(int areaPosition)
{
    SetUpDown(I::ByteSpin, 0, 7, Byte);
    SetUpDown(I::BitSpin, 0, 7, Bit);
    SetUpDown(I::AreaSpin, 0, 1, areaPosition);
}

void CCustomElementDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    // Area 0 shows "I" and 1 shows "Q"; any other code leaves the box empty.
    AreaText = buffer.Area == 0 ? "I" : buffer.Area == 1 ? "Q" : "";
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    // Spin position 1 stands for "I" and 0 for "Q", the reverse of the Area codes.
    SetUpDowns(buffer.Area == 0 ? 1 : 0);
    File0 = buffer.FileText;
    File1 = buffer.FileText2;
    // The files named have not been opened in this run.
    State().PictureFile.CustomPictureReopen = { 1, 1 };
    StretchX = buffer.Aux2 != 0 ? 1 : 0;
    StretchY = buffer.Aux3 != 0 ? 1 : 0;
    Transparent = buffer.Option != 0 ? 1 : 0;
}

void CCustomElementDlg::ShowDefaults()
{
    NameText = "Egyéni";
    AreaText = "Q";
    Byte = 0;
    Bit = 0;
    SetUpDowns(0);
    // The file boxes start with only the extension.
    File0 = ".bmp";
    File1 = ".bmp";
    Transparent = StretchX = StretchY = 0;
}

bool CCustomElementDlg::AcceptOk(bool)
{
    scene::PictureFiles& files = State().PictureFile;
    // The second file is tried only if the first succeeds, and OK is refused if either fails.
    return ReopenPicture(0, File0, files.CustomPictureReopen[0], CannotOpenFirst)
        && ReopenPicture(1, File1, files.CustomPictureReopen[1], CannotOpenSecond);
}

void CCustomElementDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Any text other than "Q", an empty box included, is written as 0, the input area.
    buffer.Area = AreaText == "Q" ? 1 : 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.FileText = File0;
    buffer.FileText2 = File1;
    // Variant is always 0 for this element.
    buffer.Variant = 0;
    buffer.Aux2 = StretchX;
    buffer.Aux3 = StretchY;
    buffer.Option = Transparent;
}

} // namespace morvane::dialogs
