/*
 * Edits a gripper. CActuatorDlg handles the outputs and the valve choice, and this class adds an
 * electric or pneumatic choice and two input sensors, closed and open, each with a box, a byte and
 * a bit. ShowElement or ShowDefaults fills the members, then SetSensorUpDowns fixes both area
 * texts to "I" and sets the spin ranges. DoDataExchange exchanges the outputs through the base
 * first, then checks each sensor byte and bit against 0..7. WriteBuffer writes the outputs through
 * the base, then the sensors, the kind and a fixed Variant.
 */
#include "morvane/dialogs/CGripperDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace G = res::GripperIds;
} // namespace

CGripperDlg::CGripperDlg(platform::App& app, scene::MorvaneState& state)
    : CActuatorDlg(app, scene::TemplateId(scene::PropertyDialog::Gripper), state,
        { { A::Monostable, 0 }, { A::Bistable, 1 } })
    , kind_(AddChoice({ { G::Electric, 0 }, { G::Pneumatic, 1 } }))
{
    BindUpDown(G::ClosedByteSpin, G::ClosedByte, ClosedByte);
    BindUpDown(G::ClosedBitSpin, G::ClosedBit, ClosedBit);
    BindUpDown(G::OpenByteSpin, G::OpenByte, OpenByte);
    BindUpDown(G::OpenBitSpin, G::OpenBit, OpenBit);
}

void CGripperDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeOutputs(dx);
    dx.Text(G::ClosedByte, ClosedByte);
    dx.MinMaxInt(ClosedByte, 0, 7);
    dx.Text(G::ClosedBit, ClosedBit);
    dx.MinMaxInt(ClosedBit, 0, 7);
    dx.Text(G::OpenByte, OpenByte);
    dx.MinMaxInt(OpenByte, 0, 7);
    dx.Text(G::OpenBit, OpenBit);
    dx.MinMaxInt(OpenBit, 0, 7);
    dx.Check(G::ClosedBox, ClosedUsed);
    dx.Check(G::OpenBox, OpenUsed);
    dx.Text(G::ClosedArea, ClosedArea);
    dx.Text(G::OpenArea, OpenArea);
}

void CGripperDlg::SetSensorUpDowns()
{
    ClosedArea = OpenArea = "I";
    SetUpDown(G::ClosedByteSpin, 0, 7, ClosedByte);
    SetUpDown(G::ClosedBitSpin, 0, 7, ClosedBit);
    SetUpDown(G::OpenByteSpin, 0, 7, OpenByte);
    SetUpDown(G::OpenBitSpin, 0, 7, OpenBit);
}

void CGripperDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowOutputs(buffer);
    // Only an Orientation of exactly 1 shows pneumatic. Every other stored value, including ones
    // out of range, shows electric.
    Choose(kind_, buffer.Orientation == 1 ? 1 : 0);
    ClosedUsed = buffer.Option != 0 ? 1 : 0;
    OpenUsed = buffer.Aux1 != 0 ? 1 : 0;
    // The closed sensor uses Aux2 for its byte and Aux4 for its bit. The open sensor uses Aux3 and
    // Aux5. WriteBuffer keeps the same pairing.
    ClosedByte = buffer.Aux2;
    ClosedBit = buffer.Aux4;
    OpenByte = buffer.Aux3;
    OpenBit = buffer.Aux5;
    SetSensorUpDowns();
}

void CGripperDlg::ShowDefaults()
{
    ShowOutputDefaults("Megfogó");
    Choose(valve_, 1);
    Choose(kind_, 1);
    ClosedUsed = OpenUsed = 1;
    ClosedByte = OpenByte = 0;
    // By default both sensors sit in byte 0, closed at bit 2 and open at bit 3.
    ClosedBit = 2;
    OpenBit = 3;
    SetSensorUpDowns();
}

void CGripperDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteOutputs(buffer);
    buffer.Option = ClosedUsed != 0 ? 1 : 0;
    buffer.Aux1 = OpenUsed != 0 ? 1 : 0;
    buffer.Aux2 = ClosedByte;
    buffer.Aux3 = OpenByte;
    buffer.Aux4 = ClosedBit;
    buffer.Aux5 = OpenBit;
    // If no kind radio is chosen, Orientation keeps the value already in the buffer.
    buffer.Orientation = Chosen(kind_).value_or(buffer.Orientation);
    // Variant is set to 300 on every write, whatever value was read.
    buffer.Variant = 300;
}

} // namespace morvane::dialogs
