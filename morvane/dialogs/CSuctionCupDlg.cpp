/*
 * Edits a suction cup element on top of the actuator dialog's outputs and valve choice. It adds a
 * sensor check box, sensor byte and bit spinners both held to 0..7, and a two-way view choice.
 * ShowElement or ShowDefaults fills the members and then resets the spinner ranges and the area
 * label. DoDataExchange moves the members to and from the controls. WriteBuffer stores them back
 * in the ElementEditBuffer, with the sensor byte in Aux2 and the bit in Aux4.
 */
#include "morvane/dialogs/CSuctionCupDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace C = res::SuctionCupIds;
} // namespace

// The base gets the valve's two buttons (monostable 0, bistable 1). view_ keeps the handle
// AddChoice returns for the symbol (0) or realistic (1) picture, which Choose and Chosen use
// later.
CSuctionCupDlg::CSuctionCupDlg(platform::App& app, scene::MorvaneState& state)
    : CActuatorDlg(app, scene::TemplateId(scene::PropertyDialog::SuctionCup), state,
        { { A::Monostable, 0 }, { A::Bistable, 1 } })
    , view_(AddChoice({ { C::Symbol, 0 }, { C::Realistic, 1 } }))
{
    // Each spinner is tied to its edit box and member once here; SetSensorUpDowns sets their
    // ranges each time a value is shown.
    BindUpDown(C::SensorByteSpin, C::SensorByte, SensorByte);
    BindUpDown(C::SensorBitSpin, C::SensorBit, SensorBit);
}

void CSuctionCupDlg::DoDataExchange(platform::DataExchange& dx)
{
    // The base's outputs are exchanged first, then the sensor fields, with byte and bit each held
    // to 0..7.
    ExchangeOutputs(dx);
    dx.Text(C::SensorByte, SensorByte);
    dx.MinMaxInt(SensorByte, 0, 7);
    dx.Text(C::SensorBit, SensorBit);
    dx.MinMaxInt(SensorBit, 0, 7);
    dx.Check(C::SensorBox, SensorUsed);
    dx.Text(C::SensorArea, SensorArea);
}

void CSuctionCupDlg::SetSensorUpDowns()
{
    // The sensor is an input, so its area label is always "I" and is never read from the buffer.
    SensorArea = "I";
    SetUpDown(C::SensorByteSpin, 0, 7, SensorByte);
    SetUpDown(C::SensorBitSpin, 0, 7, SensorBit);
}

void CSuctionCupDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowOutputs(buffer);
    // Any nonzero Option counts as a used sensor, so 5 shows as checked and is written back as 1.
    SensorUsed = buffer.Option != 0 ? 1 : 0;
    SensorByte = buffer.Aux2;
    SensorBit = buffer.Aux4;
    // Only Orientation 1 selects the realistic view; 0 or any other value shows the symbol.
    Choose(view_, buffer.Orientation == 1 ? 1 : 0);
    SetSensorUpDowns();
}

void CSuctionCupDlg::ShowDefaults()
{
    ShowOutputDefaults("Vákuum megfogó");
    // The defaults pick valve button 1 (bistable), a used sensor at byte 0 bit 2, and the
    // realistic view.
    Choose(valve_, 1);
    SensorUsed = 1;
    SensorByte = 0;
    SensorBit = 2;
    Choose(view_, 1);
    SetSensorUpDowns();
}

void CSuctionCupDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteOutputs(buffer);
    buffer.Option = SensorUsed != 0 ? 1 : 0;
    // The unused extras are zeroed so that nothing left from another element kind survives, and
    // Variant is always set to 100.
    buffer.Aux1 = 0;
    buffer.Aux2 = SensorByte;
    buffer.Aux3 = 0;
    buffer.Aux4 = SensorBit;
    buffer.Aux5 = 0;
    // If no view button is chosen, the buffer keeps its earlier Orientation.
    buffer.Orientation = Chosen(view_).value_or(buffer.Orientation);
    buffer.Variant = 100;
}

} // namespace morvane::dialogs
