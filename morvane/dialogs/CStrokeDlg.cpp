/*
 * Shared base of stroke actuators on top of CActuatorDlg, which handles the outputs and the valve.
 * It binds the end, middle and analog sensor up-downs and the speed sliders, and exchanges them in
 * DoDataExchange. ShowStroke, ShowStrokeDefaults and WriteStroke map them to the edit buffer; the
 * middle and analog rows and the back slider exist only where the Form asks for them. Derived
 * dialogs handle the view and rest position themselves and build ParamText, with SensorParams
 * supplying the sensor fields.
 */
#include "morvane/dialogs/CStrokeDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace S = res::StrokeIds;
}

// view_ reads form.Views from the parameter before form_ takes it by move; this works because
// view_, start_ and side_ are declared before form_.
CStrokeDlg::CStrokeDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form)
    : CActuatorDlg(app, templateId, state, form.Valves)
    , view_(AddChoice(form.Views))
    , start_(AddChoice({ { S::AtHome, 0 }, { S::AtEnd, 1 } }))
    , side_(AddChoice({ { S::Side0, 0 }, { S::Side1, 1 }, { S::Side2, 2 }, { S::Side3, 3 } }))
    , form_(std::move(form))
{
    BindUpDown(S::HomeByteSpin, S::HomeByte, HomeByte);
    BindUpDown(S::HomeBitSpin, S::HomeBit, HomeBit);
    BindUpDown(S::EndByteSpin, S::EndByte, EndByte);
    BindUpDown(S::EndBitSpin, S::EndBit, EndBit);
    // The middle and analog rows exist only when the form gives a middle area id; otherwise range_
    // stays -1, and each use checks for that.
    if (HasMiddleRows()) {
        range_ = AddChoice({ { S::Unipolar, 0 }, { S::Bipolar, 1 } });
        BindUpDown(S::MiddleByteSpin, form_.MiddleByte, MiddleByte);
        BindUpDown(S::MiddleBitSpin, S::MiddleBit, MiddleBit);
        // The analog word steps by 2, as input words are even.
        BindUpDown(S::AnalogSpin, S::AnalogWord, AnalogWord, 2);
    }
    BindSlider(S::OutSlider, OutSpeed, 1, 100, 10);
    if (form_.BackSlider)
        BindSlider(S::BackSlider, BackSpeed, 1, 100, 10);
}

void CStrokeDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeOutputs(dx);
    dx.Text(S::MovedObject, MovedText);
    dx.Text(S::HomeBit, HomeBit);
    dx.MinMaxInt(HomeBit, 0, 7);
    dx.Text(S::EndBit, EndBit);
    dx.MinMaxInt(EndBit, 0, 7);
    if (HasMiddleRows()) {
        dx.Text(S::MiddleBit, MiddleBit);
        dx.MinMaxInt(MiddleBit, 0, 7);
    }
    dx.Text(S::HomeByte, HomeByte);
    dx.MinMaxInt(HomeByte, 0, 7);
    dx.Text(S::EndByte, EndByte);
    dx.MinMaxInt(EndByte, 0, 7);
    if (HasMiddleRows()) {
        dx.Text(form_.MiddleByte, MiddleByte);
        dx.MinMaxInt(MiddleByte, 0, 7);
        dx.Text(S::AnalogWord, AnalogWord);
        MinMaxWord(dx, AnalogWord, 70);
    }
    dx.Check(S::HomeBox, HomeUsed);
    dx.Check(S::EndBox, EndUsed);
    dx.Text(S::HomeArea, HomeArea);
    dx.Text(S::EndArea, EndArea);
    if (HasMiddleRows()) {
        dx.Check(S::MiddleBox, MiddleUsed);
        dx.Check(S::AnalogBox, AnalogUsed);
        dx.Text(form_.MiddleArea, MiddleArea);
        dx.Text(S::AnalogArea, AnalogArea);
    }
}

void CStrokeDlg::SetSensorUpDowns()
{
    // The area letters are fixed: bit inputs are in I, the analog word in IW.
    HomeArea = MiddleArea = EndArea = "I";
    AnalogArea = "IW";
    SetUpDown(S::HomeByteSpin, 0, 7, HomeByte);
    SetUpDown(S::HomeBitSpin, 0, 7, HomeBit);
    SetUpDown(S::EndByteSpin, 0, 7, EndByte);
    SetUpDown(S::EndBitSpin, 0, 7, EndBit);
    if (HasMiddleRows()) {
        SetUpDown(S::MiddleByteSpin, 0, 7, MiddleByte);
        SetUpDown(S::MiddleBitSpin, 0, 7, MiddleBit);
        // Input words end at 70: the spin offers no address that OK refuses.
        SetUpDown(S::AnalogSpin, 0, 35, AnalogWord / 2);
    }
    SetSlider(S::OutSlider, OutSpeed, 10, 10);
    if (form_.BackSlider)
        SetSlider(S::BackSlider, BackSpeed, 10, 10);
}

void CStrokeDlg::ShowStroke(const scene::ElementEditBuffer& buffer)
{
    ShowOutputs(buffer);
    MovedText = buffer.FileText2;
    Choose(side_, buffer.Orientation);
    OutSpeed = buffer.Speed;
    // ParamText carries seven fields: the speed back, the middle sensor's byte and bit and whether
    // it is used, the analog word and whether it is used, and the range.
    const scene::ElementParamFields params = scene::ReadElementParams(buffer.ParamText);
    BackSpeed = params[0];
    HomeUsed = buffer.Option > 0 ? 1 : 0;
    HomeByte = buffer.Aux2;
    HomeBit = buffer.Aux4;
    EndUsed = buffer.Aux1 > 0 ? 1 : 0;
    EndByte = buffer.Aux3;
    EndBit = buffer.Aux5;
    MiddleByte = params[1];
    MiddleBit = params[2];
    MiddleUsed = params[3] > 0 ? 1 : 0;
    AnalogWord = params[4];
    // Only exactly 1 turns the analog sensor on, while the middle sensor accepts any positive
    // value.
    AnalogUsed = params[5] == 1 ? 1 : 0;
    // A nonzero range field selects bipolar.
    if (range_ >= 0)
        Choose(range_, params[6] == 0 ? 0 : 1);
    SetSensorUpDowns();
}

void CStrokeDlg::ShowStrokeDefaults(const std::string& name)
{
    ShowOutputDefaults(name);
    MovedText.clear();
    Choose(start_, 0);
    Choose(side_, 0);
    OutSpeed = 50;
    BackSpeed = 50;
    HomeUsed = 1;
    HomeByte = 0;
    HomeBit = 2;
    EndUsed = 1;
    EndByte = 0;
    EndBit = 3;
    MiddleUsed = 0;
    MiddleByte = 0;
    MiddleBit = 4;
    AnalogUsed = 0;
    AnalogWord = 0;
    if (range_ >= 0)
        Choose(range_, 0);
    SetSensorUpDowns();
}

void CStrokeDlg::WriteStroke(scene::ElementEditBuffer& buffer)
{
    WriteOutputs(buffer);
    buffer.FileText2 = MovedText;
    buffer.Orientation = Chosen(side_).value_or(buffer.Orientation);
    // The check boxes are stored as 0 or 1.
    buffer.Option = HomeUsed != 0 ? 1 : 0;
    buffer.Aux1 = EndUsed != 0 ? 1 : 0;
    buffer.Aux2 = HomeByte;
    buffer.Aux3 = EndByte;
    buffer.Aux4 = HomeBit;
    buffer.Aux5 = EndBit;
    // BackSpeed is not written here: it goes in ParamText, which the derived dialog builds.
    buffer.Speed = OutSpeed;
}

void CStrokeDlg::ShowTensAndUnits(int variant, bool known)
{
    // The tens digit 1 or 2 picks the rest position and the units the view: Variant 21 gives the
    // opposite end and view 1. An unknown subtype passes -1 to both groups.
    Choose(start_, known ? variant / 10 - 1 : -1);
    Choose(view_, known ? variant % 10 : -1);
}

void CStrokeDlg::WriteTensAndUnits(scene::ElementEditBuffer& buffer)
{
    // Both groups must be chosen, or the stored Variant is kept; start 1 with view 2 writes 22.
    if (const std::optional<int> start = Chosen(start_), view = Chosen(view_); start && view)
        buffer.Variant = (*start + 1) * 10 + *view;
}

scene::ElementParamFields CStrokeDlg::SensorParams(int field1, int field4) const
{
    // Without a range group, or with one not set to 0 (including none chosen), the range is
    // written 1, bipolar.
    const int range = range_ >= 0 && Chosen(range_) == 0 ? 0 : 1;
    return { field1, MiddleByte, MiddleBit, field4, AnalogWord, AnalogUsed != 0 ? 1 : 0, range };
}

} // namespace morvane::dialogs
