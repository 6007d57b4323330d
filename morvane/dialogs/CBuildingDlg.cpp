/*
 * Edits a building's name and which of five pictures it shows. The picture is a radio group whose
 * codes 0 to 4 go straight into Orientation.
 */
#include "morvane/dialogs/CBuildingDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::BuildingIds;
}

CBuildingDlg::CBuildingDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Building), state)
    , view_(AddChoice({ { I::Section, 0 }, { I::Front, 1 }, { I::GroundAndFirst, 2 }, { I::Ground, 3 },
          { I::SecondFloor, 4 } }))
{
}

void CBuildingDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
}

void CBuildingDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    // Picks the button whose code equals the stored Orientation.
    Choose(view_, buffer.Orientation);
}

void CBuildingDlg::ShowDefaults()
{
    // The building's default name is the storage bin's.
    NameText = "Tároló";
    Choose(view_, 0);
}

void CBuildingDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // If no button is chosen, Orientation keeps what the buffer held.
    buffer.Orientation = Chosen(view_).value_or(buffer.Orientation);
}

} // namespace morvane::dialogs
