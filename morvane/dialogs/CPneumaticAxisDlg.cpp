/*
 * Gives the stroke dialog base this axis's valve buttons, view buttons and middle-sensor controls.
 * On top of the shared stroke fields, it shows and writes the tens-and-units fields and a
 * parameter text.
 */
#include "morvane/dialogs/CPneumaticAxisDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace S = res::StrokeIds;
} // namespace

CPneumaticAxisDlg::CPneumaticAxisDlg(platform::App& app, scene::MorvaneState& state)
    : CStrokeDlg(app, scene::TemplateId(scene::PropertyDialog::PneumaticAxis), state,
        { { { A::Monostable, 0 }, { A::Bistable, 1 }, { res::PneumaticAxisIds::Positioning, 2 } },
            { { S::View1, 2 }, { S::View2, 4 }, { S::View3, 6 }, { S::View4, 7 }, { S::View5, 8 } },
            res::PneumaticAxisIds::MiddleArea, res::PneumaticAxisIds::MiddleByte })
{
}

void CPneumaticAxisDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStroke(buffer);
    ShowTensAndUnits(buffer.Variant, scene::ActuatorSubtype::IsPneumaticAxis(buffer.Variant));
}

void CPneumaticAxisDlg::ShowDefaults()
{
    ShowStrokeDefaults("Pneu lineáris tengely");
    // Code 1 is the Bistable button in the valve list above, and 4 is the View2 button; the view
    // codes skip 3 and 5, so those codes would leave no view checked.
    Choose(valve_, 1);
    Choose(view_, 4);
}

void CPneumaticAxisDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteStroke(buffer);
    WriteTensAndUnits(buffer);
    // Written after the stroke and tens-and-units fields, from BackSpeed and from MiddleUsed
    // reduced to 0 or 1.
    buffer.ParamText = scene::FormatElementParams(SensorParams(BackSpeed, MiddleUsed != 0 ? 1 : 0));
}

} // namespace morvane::dialogs
