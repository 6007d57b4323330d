/*
 * Edits a storage bin: its name, its orientation as a three-button group, and a vanish check box.
 * These map to Name, Orientation and Variant of the edit buffer.
 */
#include "morvane/dialogs/CStorageBinDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::StorageBinIds;
}

CStorageBinDlg::CStorageBinDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::StorageBin), state)
    , type_(AddChoice({ { I::Horizontal, 0 }, { I::Slant45, 1 }, { I::Slant135, 2 } }))
{
}

void CStorageBinDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    dx.Check(I::Vanish, Vanish);
}

void CStorageBinDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Choose(type_, buffer.Orientation);
    // Any nonzero Variant checks the box, so a stored 5 shows checked and comes back as the check
    // value.
    Vanish = buffer.Variant != 0 ? 1 : 0;
}

void CStorageBinDlg::ShowDefaults()
{
    NameText = "Tároló";
    Choose(type_, 0);
    Vanish = 0;
}

void CStorageBinDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Without a chosen button the orientation is kept.
    buffer.Orientation = Chosen(type_).value_or(buffer.Orientation);
    buffer.Variant = Vanish;
}

} // namespace morvane::dialogs
