/*
 * Hands CSensorDlg this sensor's control ids, the symbol-or-realistic view choice, the distance
 * edit with its up-down, and the inductive, capacitive or ultrasonic choice. Only the defaults are
 * set here; showing and writing go through the sensor base.
 */
#include "morvane/dialogs/CProximitySensorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ProximityIds;
}

CProximitySensorDlg::CProximitySensorDlg(platform::App& app, scene::MorvaneState& state)
    : CSensorDlg(app, scene::TemplateId(scene::PropertyDialog::ProximitySensor), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below }, { { I::Symbol, 0 }, { I::Realistic, 1 } }, I::Distance,
            I::DistanceSpin, 0, 1000, 100,
            { { I::Inductive, 0 }, { I::Capacitive, 1 }, { I::Ultrasonic, 2 } }, 15, 1 })
{
}

void CProximitySensorDlg::ShowDefaults()
{
    ShowSensorDefaults("Szenzor", 1, 10);
}

} // namespace morvane::dialogs
