/*
 * Configures CSensorDlg for the slot sensor: a bit input with a contact, four sides, two views and
 * a sensing distance from 1 to 1000, but no kind group.
 */
#include "morvane/dialogs/CSlotSensorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::SlotSensorIds;
}

// The trailing 15 and 0 are the name and area length limits, where 0 means no limit.
CSlotSensorDlg::CSlotSensorDlg(platform::App& app, scene::MorvaneState& state)
    : CSensorDlg(app, scene::TemplateId(scene::PropertyDialog::SlotSensor), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below }, { { I::Symbol, 0 }, { I::Realistic, 1 } }, I::Distance,
            I::DistanceSpin, 1, 1000, 1000, {}, 15, 0 })
{
}

void CSlotSensorDlg::ShowDefaults()
{
    // View code 1 is the Realistic button.
    ShowSensorDefaults("Optikairésszenz", 1, 100);
}

} // namespace morvane::dialogs
