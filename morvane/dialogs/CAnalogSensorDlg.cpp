#include "morvane/dialogs/CAnalogSensorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::AnalogSensorIds;
}

CAnalogSensorDlg::CAnalogSensorDlg(platform::App& app, scene::MorvaneState& state)
    : CSensorDlg(app, scene::TemplateId(scene::PropertyDialog::AnalogSensor), state,
        { I::Name, I::Area, I::Word, I::WordSpin, 0, 0, 0, 0, { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, 0 }, { I::Realistic, 1 } }, I::Distance, I::DistanceSpin, 1, 1000, 100,
            { { I::Inductive, 0 }, { I::Capacitive, 1 }, { I::Magnetic, 2 }, { I::Ultrasonic, 3 } }, 15, 2 })
    , polarity_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
{
}

void CAnalogSensorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowSensor(buffer);
    Choose(polarity_, buffer.Shape);
}

void CAnalogSensorDlg::ShowDefaults()
{
    ShowSensorDefaults("Analóg szenzor", 1, 10);
    Choose(polarity_, 0);
}

void CAnalogSensorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteSensor(buffer);
    buffer.Shape = Chosen(polarity_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
