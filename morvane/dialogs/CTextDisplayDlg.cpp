/*
 * Edits a text display. The bit-address base handles the name, area, byte and bit controls, and
 * this class adds the shown text, kept in ParamText and limited to 25 characters.
 */
#include "morvane/dialogs/CTextDisplayDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::TextDisplayIds;
}

// The six address control ids and a final 1 go to the base; the toggle switch passes 0 in this
// place.
CTextDisplayDlg::CTextDisplayDlg(platform::App& app, scene::MorvaneState& state)
    : CBitAddressDlg(app, scene::TemplateId(scene::PropertyDialog::TextDisplay), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin }, 1)
{
}

void CTextDisplayDlg::DoDataExchange(platform::DataExchange& dx)
{
    // The address is exchanged with the base's limit of 15 before the text gets its 25-character
    // limit.
    ExchangeAddress(dx, 15);
    dx.Text(I::Text, Text);
    dx.MaxChars(Text, 25);
}

void CTextDisplayDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowAddress(buffer.Name, buffer.Byte, buffer.Bit);
    // ParamText is copied as is; the 25-character limit applies only when the controls are read
    // back.
    Text = buffer.ParamText;
}

void CTextDisplayDlg::ShowDefaults()
{
    ShowAddress("Szöveg", 0, 0);
    Text.clear();
}

void CTextDisplayDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteAddress(buffer);
    buffer.ParamText = Text;
}

} // namespace morvane::dialogs
