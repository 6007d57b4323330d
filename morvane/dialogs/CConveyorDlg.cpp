/*
 * Edits a conveyor: two direction outputs with their use checks, placement and view radio groups
 * packed into Orientation, a speed slider, and an optional analog output word with its range.
 * ShowElement and ShowDefaults fill the fields and then call SetUpDowns, which sets the fixed area
 * texts and the spin and slider positions. DoDataExchange moves the fields to and from the
 * controls, and WriteBuffer stores them.
 */
#include "morvane/dialogs/CConveyorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ConveyorIds;
}

CConveyorDlg::CConveyorDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Conveyor), state)
    , placement_(AddChoice({ { I::Horizontal, 0 }, { I::Slant45, 1 }, { I::Slant135, 2 } }))
    , view_(AddChoice({ { I::Symbol, 0 }, { I::Realistic1, 1 }, { I::Realistic2, 2 } }))
    , range_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
{
    BindUpDown(I::RightByteSpin, I::RightByte, RightByte);
    BindUpDown(I::RightBitSpin, I::RightBit, RightBit);
    BindUpDown(I::LeftByteSpin, I::LeftByte, LeftByte);
    BindUpDown(I::LeftBitSpin, I::LeftBit, LeftBit);
    BindUpDown(I::WordSpin, I::Word, Word, 2);
    BindSlider(I::Slider, ConveyorSpeedValue, 1, 100, 10);
}

void CConveyorDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::RightBit, RightBit);
    dx.MinMaxInt(RightBit, 0, 7);
    dx.Text(I::LeftBit, LeftBit);
    dx.MinMaxInt(LeftBit, 0, 7);
    dx.Text(I::RightByte, RightByte);
    dx.MinMaxInt(RightByte, 0, 7);
    dx.Text(I::LeftByte, LeftByte);
    dx.MinMaxInt(LeftByte, 0, 7);
    dx.Check(I::RightBox, RightUsed);
    dx.Check(I::LeftBox, LeftUsed);
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    dx.Text(I::RightArea, RightArea);
    dx.MaxChars(RightArea, 1);
    dx.Text(I::LeftArea, LeftArea);
    dx.MaxChars(LeftArea, 1);
    dx.Text(I::WordArea, WordArea);
    dx.Check(I::Analog, Analog);
    dx.Text(I::Word, Word);
    // Word may not pass 86, the top that the spin's 43 steps of two reach.
    MinMaxWord(dx, Word, 86);
}

void CConveyorDlg::SetUpDowns()
{
    // The direction outputs are always on Q, so the area texts are set here and not read from the
    // buffer.
    RightArea = LeftArea = "Q";
    WordArea = "QW";
    SetUpDown(I::RightByteSpin, 0, 7, RightByte);
    SetUpDown(I::RightBitSpin, 0, 7, RightBit);
    SetUpDown(I::LeftByteSpin, 0, 7, LeftByte);
    SetUpDown(I::LeftBitSpin, 0, 7, LeftBit);
    // The spin position is half the word number: word 42 sits at 21 and the limit 86 at 43.
    SetUpDown(I::WordSpin, 0, 43, Word / 2);
    SetSlider(I::Slider, ConveyorSpeedValue, 10, 10);
}

void CConveyorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    RightByte = buffer.Byte;
    RightBit = buffer.Bit;
    LeftByte = buffer.Byte2;
    LeftBit = buffer.Bit2;
    // Orientation is placement + 3 x view, so 7 gives placement 1 and view 2. Values outside 0..8
    // leave both groups as they were.
    if (buffer.Orientation >= 0 && buffer.Orientation <= 8) {
        Choose(placement_, buffer.Orientation % 3);
        Choose(view_, buffer.Orientation / 3);
    }
    // Only a value of exactly 1 counts as used.
    RightUsed = buffer.Shape == 1 ? 1 : 0;
    LeftUsed = buffer.Variant == 1 ? 1 : 0;
    ConveyorSpeedValue = buffer.Speed;
    Choose(range_, buffer.Option);
    Analog = buffer.Aux1 != 0 ? 1 : 0;
    Word = buffer.Aux2;
    SetUpDowns();
}

void CConveyorDlg::ShowDefaults()
{
    NameText = "Szalag";
    // Right on Q0.0, left on Q0.1: the belt runs with either on (on one output it would stand).
    RightByte = RightBit = LeftByte = 0;
    LeftBit = 1;
    RightUsed = LeftUsed = 1;
    Choose(placement_, 0);
    Choose(view_, 1);
    ConveyorSpeedValue = 50;
    Choose(range_, 0);
    Analog = 0;
    Word = 0;
    SetUpDowns();
}

void CConveyorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Area is always 1, the output area.
    buffer.Area = 1;
    buffer.Byte = RightByte;
    buffer.Bit = RightBit;
    buffer.Byte2 = LeftByte;
    buffer.Bit2 = LeftBit;
    if (const std::optional<int> placement = Chosen(placement_), view = Chosen(view_); placement && view)
        buffer.Orientation = *placement + 3 * *view;
    buffer.Shape = RightUsed != 0 ? 1 : 0;
    buffer.Variant = LeftUsed != 0 ? 1 : 0;
    buffer.Speed = ConveyorSpeedValue;
    // With no range chosen, Option keeps what the buffer held.
    buffer.Option = Chosen(range_).value_or(buffer.Option);
    buffer.Aux1 = Analog;
    buffer.Aux2 = Word;
}

} // namespace morvane::dialogs
