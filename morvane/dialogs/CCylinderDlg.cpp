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
    const bool known = scene::ActuatorSubtype::IsCylinder(buffer.Variant);
    Choose(start_, known ? buffer.Variant / 10 - 1 : -1);
    Choose(view_, known ? buffer.Variant % 10 : -1);
}

void CCylinderDlg::ShowDefaults()
{
    ShowStrokeDefaults("Pneumatikus munkahenger");
    Choose(valve_, 1);
    Choose(view_, 3);
}

void CCylinderDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteStroke(buffer);
    const std::optional<int> start = Chosen(start_);
    const std::optional<int> view = Chosen(view_);
    if (start && view)
        buffer.Variant = (*start + 1) * 10 + *view;
    buffer.ParamText = scene::FormatElementParams(SensorParams(BackSpeed, MiddleUsed != 0 ? 1 : 0));
}

} // namespace morvane::dialogs
