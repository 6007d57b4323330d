/*
 * Adds a detect check and a colour radio group to the shared sensor dialog. Colour codes 1 to 8
 * are stored in Shape, and 0 there means detection is off. Reading and writing go through
 * ShowSensor and WriteSensor first.
 */
#include "morvane/dialogs/CColorSensorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ColorSensorIds;
// Black is also the colour preselected while detection is off.
constexpr int Black = 8;
} // namespace

CColorSensorDlg::CColorSensorDlg(platform::App& app, scene::MorvaneState& state)
    : CSensorDlg(app, scene::TemplateId(scene::PropertyDialog::ColorSensor), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, 0 }, { I::Square, 1 }, { I::Round, 2 } }, I::Distance, I::DistanceSpin, 0, 1000,
            1000, {}, 0, 0 })
    , colour_(AddChoice({ { I::Blue, 1 }, { I::Green, 2 }, { I::LightBlue, 3 }, { I::Red, 4 },
          { I::Violet, 5 }, { I::Yellow, 6 }, { I::White, 7 }, { I::Black, Black } }))
{
}

void CColorSensorDlg::DoDataExchange(platform::DataExchange& dx)
{
    CSensorDlg::DoDataExchange(dx);
    dx.Check(I::Detect, Detect);
}

void CColorSensorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowSensor(buffer);
    // Any nonzero Shape counts as detection on.
    Detect = buffer.Shape != 0 ? 1 : 0;
    // Shape 0 has no colour of its own, so black is preselected in case the box is later checked.
    Choose(colour_, buffer.Shape == 0 ? Black : buffer.Shape);
}

void CColorSensorDlg::ShowDefaults()
{
    ShowSensorDefaults("Színérzékelő reflex", 1, 100);
    Detect = 0;
    Choose(colour_, Black);
}

void CColorSensorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteSensor(buffer);
    // With detection off, 0 is written whatever colour is shown. With it on and no button chosen,
    // Shape keeps its value.
    buffer.Shape = Detect == 0 ? 0 : Chosen(colour_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
