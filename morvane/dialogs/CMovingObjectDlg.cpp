#include "morvane/dialogs/CMovingObjectDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::MovingObjectIds;
}

CMovingObjectDlg::CMovingObjectDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::MovingObject), state)
    , kind_(AddChoice({ { I::PaperBox, 0 }, { I::Sack, 1 }, { I::Grain, 2 }, { I::Bottle, 3 },
          { I::Barrel, 4 }, { I::MetalBox, 5 }, { I::PlasticBox, 6 }, { I::ColouredBox, 7 }, { I::Person, 8 },
          { I::Car, 9 } }))
    , direction_(AddChoice({ { I::Right, 0 }, { I::Left, 1 }, { I::Up, 2 }, { I::Down, 3 } }))
{
    BindUpDown(I::ByteSpin, I::Byte, Byte);
    BindUpDown(I::BitSpin, I::Bit, Bit);
    // This spin switches the area text between "I" and "Q" instead of counting.
    BindAreaSwitch(I::AreaSpin, I::Area, "I", "Q");
    // The slider covers 1 to 100, which includes the default of 50.
    BindSlider(I::Slider, FeedIntervalValue, 1, 100, 10);
}

void CMovingObjectDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(I::Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Check(I::Activation, Activation);
    dx.Text(I::Area, AreaText);
    dx.Text(I::Name, NameText);
}

void CMovingObjectDlg::SetUpDowns()
{
    SetUpDown(I::ByteSpin, 0, 7, Byte);
    SetUpDown(I::BitSpin, 0, 7, Bit);
    SetSlider(I::Slider, FeedIntervalValue, 10, 10);
}

void CMovingObjectDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Activation = buffer.Aux1 != 0 ? 1 : 0;
    Choose(kind_, buffer.Shape);
    // Area 0 shows "I" and Area 1 shows "Q". Any other value shows an empty text, and WriteBuffer
    // then leaves Area as it was.
    AreaText = buffer.Area == 0 ? "I" : buffer.Area == 1 ? "Q" : "";
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    // Speed is shown and written back without scaling, so a slider value of 50 is stored as 50.
    FeedIntervalValue = buffer.Speed;
    Choose(direction_, buffer.Orientation);
    SetUpDowns();
}

void CMovingObjectDlg::ShowDefaults()
{
    NameText = "Tárgyak";
    Choose(kind_, 0);
    Activation = 1;
    AreaText = "Q";
    Byte = Bit = 0;
    FeedIntervalValue = 50;
    // The default direction code 3 is Down.
    Choose(direction_, 3);
    SetUpDowns();
}

void CMovingObjectDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Only an exact "I" or "Q" changes Area. Any other text keeps the stored code.
    if (AreaText == "I")
        buffer.Area = 0;
    else if (AreaText == "Q")
        buffer.Area = 1;
    // The check state is written as it stands, 0 or 1, with no further conversion.
    buffer.Aux1 = Activation;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Shape = Chosen(kind_).value_or(buffer.Shape);
    buffer.Orientation = Chosen(direction_).value_or(buffer.Orientation);
    buffer.Speed = FeedIntervalValue;
}

} // namespace morvane::dialogs
