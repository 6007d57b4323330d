/*
 * Edits a toggle switch. The bit-address base covers the name, area, byte and bit, and contact_
 * adds a two-button choice stored in Option as 0 or 1.
 */
#include "morvane/dialogs/CToggleSwitchDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ToggleSwitchIds;
}

CToggleSwitchDlg::CToggleSwitchDlg(platform::App& app, scene::MorvaneState& state)
    : CBitAddressDlg(app, scene::TemplateId(scene::PropertyDialog::ToggleSwitch), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin }, 0)
    , contact_(AddChoice({ { I::No, 0 }, { I::Nc, 1 } }))
{
}

void CToggleSwitchDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowAddress(buffer.Name, buffer.Byte, buffer.Bit);
    // Any nonzero Option shows the second button (Nc).
    Choose(contact_, buffer.Option == 0 ? 0 : 1);
}

void CToggleSwitchDlg::ShowDefaults()
{
    ShowAddress("Kapcsoló", 0, 0);
    Choose(contact_, 0);
}

void CToggleSwitchDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteAddress(buffer);
    // Chosen gives an optional, and comparing it with 0 is true only when button 0 is chosen. So
    // having no choice at all writes 1.
    buffer.Option = Chosen(contact_) == 0 ? 0 : 1;
}

} // namespace morvane::dialogs
