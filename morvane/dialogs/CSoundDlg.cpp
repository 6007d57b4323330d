/*
 * Edits a sound signal on CBitAddressDlg, which handles the name and the output bit. A button
 * group picks the sound, stored in Shape. A text field holds the sound file name, stored in
 * FileText.
 */
#include "morvane/dialogs/CSoundDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::SoundIds;
}

CSoundDlg::CSoundDlg(platform::App& app, scene::MorvaneState& state)
    : CBitAddressDlg(app, scene::TemplateId(scene::PropertyDialog::Sound), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin }, 1)
    , sound_(AddChoice({ { I::Bell, 0 }, { I::Siren, 1 }, { I::Horn, 2 }, { I::Buzzer, 3 }, { I::Wave, 4 } }))
{
}

void CSoundDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeAddress(dx, 15);
    // The file name is neither length-limited nor checked.
    dx.Text(I::File, File);
}

void CSoundDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowAddress(buffer.Name, buffer.Byte, buffer.Bit);
    Choose(sound_, buffer.Shape);
    File = buffer.FileText;
}

void CSoundDlg::ShowDefaults()
{
    ShowAddress("Hang", 0, 0);
    Choose(sound_, 0);
    File = "*.wav";
}

void CSoundDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteAddress(buffer);
    // ParamText is cleared so that no earlier parameters remain.
    buffer.ParamText.clear();
    buffer.Shape = Chosen(sound_).value_or(buffer.Shape);
    buffer.FileText = File;
}

} // namespace morvane::dialogs
