/*
 * Sets up the shared stroke dialog for a cylinder: a monostable or bistable valve (codes 0 and 1),
 * three views with codes 1, 3 and 5, and its middle-sensor area and byte controls.
 */
#include "morvane/dialogs/CCylinderDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace S = res::StrokeIds;
} // namespace

CCylinderDlg::CCylinderDlg(platform::App& app, scene::MorvaneState& state)
    : CStrokeDlg(app, scene::TemplateId(scene::PropertyDialog::Cylinder), state,
        { { { A::Monostable, 0 }, { A::Bistable, 1 } }, { { S::View1, 1 }, { S::View2, 3 }, { S::View3, 5 } },
            res::CylinderIds::MiddleArea, res::CylinderIds::MiddleByte })
{
}

void CCylinderDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStroke(buffer);
    // Variant carries the subtype, and IsCylinder tells ShowTensAndUnits whether it is a cylinder
    // subtype.
    ShowTensAndUnits(buffer.Variant, scene::ActuatorSubtype::IsCylinder(buffer.Variant));
}

void CCylinderDlg::ShowDefaults()
{
    ShowStrokeDefaults("Pneumatikus munkahenger");
    // A new cylinder starts with the bistable valve and view code 3.
    Choose(valve_, 1);
    Choose(view_, 3);
}

void CCylinderDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteStroke(buffer);
    WriteTensAndUnits(buffer);
    // ParamText gets the back speed and the middle sensor flag, 1 when that sensor is used and 0
    // when it is not.
    buffer.ParamText = scene::FormatElementParams(SensorParams(BackSpeed, MiddleUsed != 0 ? 1 : 0));
}

} // namespace morvane::dialogs
