/*
 * Shared base for sensor dialogs, configured by a Form whose zero ids switch rows off. A zero Bit
 * id makes the sensor analog, with one input word instead of a byte and bit. A zero No id drops
 * the contact group, an empty Kinds list drops the kind group, and a zero Distance id drops the
 * distance row. Derived dialogs call ShowSensor or ShowSensorDefaults to fill the members and
 * up-downs, and WriteSensor to store them. Groups that are left out keep their handle at -1, which
 * each use checks.
 */
#include "morvane/dialogs/CSensorDlg.h"

#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {

CSensorDlg::CSensorDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form)
    : CPropertyDlg(app, templateId, state)
    , form_(std::move(form))
    , side_(AddChoice(
          { { form_.Sides[0], 0 }, { form_.Sides[1], 1 }, { form_.Sides[2], 2 }, { form_.Sides[3], 3 } }))
    , view_(AddChoice(form_.Views))
{
    if (form_.No != 0)
        contact_ = AddChoice({ { form_.No, 0 }, { form_.Nc, 1 } });
    if (!form_.Kinds.empty())
        kind_ = AddChoice(form_.Kinds);
    // An analog word steps by 2 and has no bit up-down.
    BindUpDown(form_.ByteSpin, form_.Byte, Byte, IsAnalog() ? 2 : 1);
    if (!IsAnalog())
        BindUpDown(form_.BitSpin, form_.Bit, Bit);
    if (form_.Distance != 0)
        BindUpDown(form_.DistanceSpin, form_.Distance, Distance);
}

void CSensorDlg::DoDataExchange(platform::DataExchange& dx)
{
    if (!IsAnalog()) {
        dx.Text(form_.Bit, Bit);
        dx.MinMaxInt(Bit, 0, 7);
        dx.Text(form_.Byte, Byte);
        dx.MinMaxInt(Byte, 0, 7);
    } else {
        dx.Text(form_.Byte, Byte);
        // Analog input words end at 70.
        MinMaxWord(dx, Byte, 70);
    }
    if (form_.Distance != 0) {
        dx.Text(form_.Distance, Distance);
        dx.MinMaxInt(Distance, form_.DistanceMin, form_.DistanceMax);
    }
    dx.Text(form_.Area, AreaText);
    if (form_.AreaLimit > 0)
        dx.MaxChars(AreaText, form_.AreaLimit);
    dx.Text(form_.Name, NameText);
    if (form_.NameLimit > 0)
        dx.MaxChars(NameText, form_.NameLimit);
}

void CSensorDlg::SetAddressUpDowns()
{
    if (IsAnalog()) {
        AreaText = "IW";
        // The spin shows the word halved, so words 0 to 70 map to positions 0 to 35.
        SetUpDown(form_.ByteSpin, 0, 35, Byte / 2);
    } else {
        AreaText = "I";
        SetUpDown(form_.ByteSpin, 0, 7, Byte);
        SetUpDown(form_.BitSpin, 0, 7, Bit);
    }
    if (form_.Distance != 0)
        SetUpDown(form_.DistanceSpin, 0, form_.DistanceSpinMax, Distance);
}

void CSensorDlg::ShowSensor(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    Distance = buffer.Aux4;
    SetAddressUpDowns();
    // Any nonzero Option shows as the second contact, NC.
    if (contact_ >= 0)
        Choose(contact_, buffer.Option == 0 ? 0 : 1);
    Choose(side_, buffer.Orientation);
    Choose(view_, buffer.Variant);
    if (kind_ >= 0)
        Choose(kind_, buffer.Aux3);
}

void CSensorDlg::ShowSensorDefaults(const std::string& name, int view, int distance)
{
    NameText = name;
    Byte = 0;
    Bit = 0;
    Distance = distance;
    SetAddressUpDowns();
    if (contact_ >= 0)
        Choose(contact_, 0);
    Choose(side_, 0);
    Choose(view_, view);
    if (kind_ >= 0)
        Choose(kind_, 0);
}

void CSensorDlg::WriteSensor(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Area is written 2 for an analog word and 0 for a bit input; an analog sensor's bit is
    // written 0.
    buffer.Area = IsAnalog() ? 2 : 0;
    buffer.Byte = Byte;
    buffer.Bit = IsAnalog() ? 0 : Bit;
    // Without a contact group Option is 0; with one, an unchosen contact also compares unequal to
    // 0 and writes 1.
    buffer.Option = contact_ >= 0 && Chosen(contact_) != 0 ? 1 : 0;
    buffer.Orientation = Chosen(side_).value_or(buffer.Orientation);
    buffer.Variant = Chosen(view_).value_or(buffer.Variant);
    // Fields that the sensor lacks are written 0 rather than kept.
    buffer.Aux3 = kind_ >= 0 ? Chosen(kind_).value_or(buffer.Aux3) : 0;
    buffer.Aux4 = form_.Distance != 0 ? Distance : 0;
}

} // namespace morvane::dialogs
