/*
 * Edits a door: open and close outputs, closed- and opened-position sensor inputs with their use
 * checks, a speed slider and a kind chosen from seven radio buttons. The sensor addresses reuse
 * buffer fields: the closed byte and bit go in Orientation and Variant, the opened byte and bit in
 * Shape and Option. ShowElement and ShowDefaults load the fields and then call SetUpDowns, which
 * sets the fixed area texts and the spin and slider positions.
 */
#include "morvane/dialogs/CDoorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::DoorIds;
}

CDoorDlg::CDoorDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Door), state)
    , kind_(AddChoice({ { I::Kind0, 0 }, { I::Kind1, 1 }, { I::Kind2, 2 }, { I::Kind3, 3 }, { I::Kind4, 4 },
          { I::Kind5, 5 }, { I::Kind6, 6 } }))
{
    BindUpDown(I::OpenByteSpin, I::OpenByte, OpenByte);
    BindUpDown(I::OpenBitSpin, I::OpenBit, OpenBit);
    BindUpDown(I::CloseByteSpin, I::CloseByte, CloseByte);
    BindUpDown(I::CloseBitSpin, I::CloseBit, CloseBit);
    BindUpDown(I::ClosedByteSpin, I::ClosedByte, ClosedByte);
    BindUpDown(I::ClosedBitSpin, I::ClosedBit, ClosedBit);
    BindUpDown(I::OpenedByteSpin, I::OpenedByte, OpenedByte);
    BindUpDown(I::OpenedBitSpin, I::OpenedBit, OpenedBit);
    BindSlider(I::Slider, DoorSpeedValue, 1, 100, 10);
}

void CDoorDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::ClosedArea, ClosedArea);
    dx.MaxChars(ClosedArea, 1);
    dx.Text(I::OpenedArea, OpenedArea);
    dx.MaxChars(OpenedArea, 1);
    dx.Text(I::CloseArea, CloseArea);
    dx.MaxChars(CloseArea, 1);
    // Each pair reads a box and bounds it to 0..7; OpenByte gets the same treatment further down.
    for (auto [id, member] : { std::pair { I::ClosedBit, &ClosedBit }, { I::OpenedBit, &OpenedBit },
             { I::CloseBit, &CloseBit }, { I::OpenBit, &OpenBit }, { I::ClosedByte, &ClosedByte },
             { I::OpenedByte, &OpenedByte }, { I::CloseByte, &CloseByte } }) {
        dx.Text(id, *member);
        dx.MinMaxInt(*member, 0, 7);
    }
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    dx.Text(I::OpenArea, OpenArea);
    dx.MaxChars(OpenArea, 1);
    dx.Text(I::OpenByte, OpenByte);
    dx.MinMaxInt(OpenByte, 0, 7);
    dx.Check(I::OpenedBox, OpenedUsed);
    dx.Check(I::ClosedBox, ClosedUsed);
}

void CDoorDlg::SetUpDowns()
{
    // The outputs are on Q and the sensors on I, so the area texts are set here and not read from
    // the buffer.
    OpenArea = CloseArea = "Q";
    ClosedArea = OpenedArea = "I";
    SetUpDown(I::OpenByteSpin, 0, 7, OpenByte);
    SetUpDown(I::OpenBitSpin, 0, 7, OpenBit);
    SetUpDown(I::CloseByteSpin, 0, 7, CloseByte);
    SetUpDown(I::CloseBitSpin, 0, 7, CloseBit);
    SetUpDown(I::ClosedByteSpin, 0, 7, ClosedByte);
    SetUpDown(I::ClosedBitSpin, 0, 7, ClosedBit);
    SetUpDown(I::OpenedByteSpin, 0, 7, OpenedByte);
    SetUpDown(I::OpenedBitSpin, 0, 7, OpenedBit);
    SetSlider(I::Slider, DoorSpeedValue, 10, 10);
}

void CDoorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    OpenByte = buffer.Byte;
    OpenBit = buffer.Bit;
    CloseByte = buffer.Byte2;
    CloseBit = buffer.Bit2;
    // Orientation and Variant hold the closed sensor's byte and bit, and Shape and Option hold the
    // opened sensor's.
    ClosedByte = buffer.Orientation;
    ClosedBit = buffer.Variant;
    OpenedByte = buffer.Shape;
    OpenedBit = buffer.Option;
    DoorSpeedValue = buffer.Speed;
    // Only a value of exactly 1 counts as used.
    ClosedUsed = buffer.Aux1 == 1 ? 1 : 0;
    OpenedUsed = buffer.Aux2 == 1 ? 1 : 0;
    // Aux3 selects the door kind, 0 to 6.
    Choose(kind_, buffer.Aux3);
    SetUpDowns();
}

void CDoorDlg::ShowDefaults()
{
    NameText = "Nyitás/Zárás";
    // By default it opens on Q0.0 and closes on Q0.1, and the sensors are I0.0 for closed and I0.1
    // for opened.
    OpenByte = OpenBit = CloseByte = 0;
    CloseBit = 1;
    ClosedByte = ClosedBit = OpenedByte = 0;
    OpenedBit = 1;
    DoorSpeedValue = 50;
    ClosedUsed = OpenedUsed = 1;
    // A new door starts as kind 1.
    Choose(kind_, 1);
    SetUpDowns();
}

void CDoorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    // Area is not set, so it keeps what the buffer held.
    buffer.Name = NameText;
    buffer.Byte = OpenByte;
    buffer.Bit = OpenBit;
    buffer.Byte2 = CloseByte;
    buffer.Bit2 = CloseBit;
    buffer.Orientation = ClosedByte;
    buffer.Variant = ClosedBit;
    buffer.Shape = OpenedByte;
    buffer.Option = OpenedBit;
    buffer.Aux1 = ClosedUsed;
    buffer.Aux2 = OpenedUsed;
    buffer.Speed = DoorSpeedValue;
    // With no kind chosen, Aux3 keeps its value.
    buffer.Aux3 = Chosen(kind_).value_or(buffer.Aux3);
}

} // namespace morvane::dialogs
