#include "morvane/dialogs/CToggleSwitchDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ToggleSwitchIds;
}

CToggleSwitchDlg::CToggleSwitchDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::ToggleSwitch), state)
    , contact_(AddChoice({ { I::No, 0 }, { I::Nc, 1 } }))
{
    BindUpDown(I::ByteSpin, I::Byte, Byte);
    BindUpDown(I::BitSpin, I::Bit, Bit);
}

void CToggleSwitchDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(I::Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Text(I::Area, AreaText);
    dx.MaxChars(AreaText, 1);
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
}

void CToggleSwitchDlg::ShowAddress()
{
    AreaText = "I";
    SetUpDown(I::ByteSpin, 0, 7, Byte);
    SetUpDown(I::BitSpin, 0, 7, Bit);
}

void CToggleSwitchDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    Choose(contact_, buffer.Option == 0 ? 0 : 1);
    ShowAddress();
}

void CToggleSwitchDlg::ShowDefaults()
{
    NameText = "Kapcsoló";
    Byte = 0;
    Bit = 0;
    Choose(contact_, 0);
    ShowAddress();
}

void CToggleSwitchDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Area = 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Option = Chosen(contact_) == 0 ? 0 : 1;
}

} // namespace morvane::dialogs
