/*
 * Edits a motor. The editable parts are the right and left output addresses with their used boxes,
 * a converter box and word, a minimum and maximum frequency, and radio groups for rated speed,
 * range and view. ShowElement or ShowDefaults fills the members, then SetUpDowns fixes the area
 * texts and the spin ranges. DoDataExchange checks bytes and bits against 0..7 and frequencies
 * against 1..200. WriteBuffer encodes the two used boxes into Shape and the view plus the
 * converter into Orientation.
 */
#include "morvane/dialogs/CMotorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::MotorIds;
}

CMotorDlg::CMotorDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Motor), state)
    , speed_(AddChoice({ { I::Speed3000, 0 }, { I::Speed1500, 1 }, { I::Speed1000, 2 }, { I::Speed750, 3 },
          { I::SpeedNone, 4 } }))
    , range_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
    , view_(AddChoice({ { I::Symbol, 0 }, { I::Realistic, 2 } }))
{
    BindUpDown(I::RightByteSpin, I::RightByte, RightByte);
    BindUpDown(I::RightBitSpin, I::RightBit, RightBit);
    BindUpDown(I::LeftByteSpin, I::LeftByte, LeftByte);
    BindUpDown(I::LeftBitSpin, I::LeftBit, LeftBit);
    BindUpDown(I::MinSpin, I::MinFrequency, MinFrequency);
    BindUpDown(I::MaxSpin, I::MaxFrequency, MaxFrequency);
    BindUpDown(I::WordSpin, I::Word, Word, 2);
}

void CMotorDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::RightBit, RightBit);
    dx.MinMaxInt(RightBit, 0, 7);
    dx.Text(I::RightByte, RightByte);
    dx.MinMaxInt(RightByte, 0, 7);
    dx.Check(I::RightBox, RightUsed);
    dx.Check(I::LeftBox, LeftUsed);
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    dx.Text(I::RightArea, RightArea);
    dx.MaxChars(RightArea, 1);
    dx.Text(I::LeftArea, LeftArea);
    dx.MaxChars(LeftArea, 1);
    dx.Check(I::Converter, Converter);
    dx.Text(I::WordArea, WordArea);
    dx.MaxChars(WordArea, 2);
    dx.Text(I::MaxFrequency, MaxFrequency);
    dx.MinMaxInt(MaxFrequency, 1, 200);
    dx.Text(I::MinFrequency, MinFrequency);
    dx.MinMaxInt(MinFrequency, 1, 200);
    dx.Text(I::LeftBit, LeftBit);
    dx.MinMaxInt(LeftBit, 0, 7);
    dx.Text(I::LeftByte, LeftByte);
    dx.MinMaxInt(LeftByte, 0, 7);
    dx.Text(I::Word, Word);
    MinMaxWord(dx, Word, 86);
}

void CMotorDlg::SetUpDowns()
{
    RightArea = LeftArea = "Q";
    WordArea = "QW";
    SetUpDown(I::RightByteSpin, 0, 7, RightByte);
    SetUpDown(I::RightBitSpin, 0, 7, RightBit);
    SetUpDown(I::LeftByteSpin, 0, 7, LeftByte);
    SetUpDown(I::LeftBitSpin, 0, 7, LeftBit);
    // The word spin position is Word / 2 within 0..43, which covers words 0 to 86, the limit
    // MinMaxWord checks.
    SetUpDown(I::WordSpin, 0, 43, Word / 2);
    // They run from 0, which the check then refuses.
    SetUpDown(I::MinSpin, 0, 200, MinFrequency);
    SetUpDown(I::MaxSpin, 0, 200, MaxFrequency);
}

void CMotorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    RightByte = buffer.Byte;
    RightBit = buffer.Bit;
    LeftByte = buffer.Byte2;
    LeftBit = buffer.Bit2;
    Word = buffer.Variant;
    // Shape adds 1 for right and 10 for left, so 0 means none, 1 right, 10 left and 11 both. Right
    // counts as used only for 1 or 11, and left for any value of 10 or more.
    RightUsed = buffer.Shape == 1 || buffer.Shape == 11 ? 1 : 0;
    LeftUsed = buffer.Shape >= 10 ? 1 : 0;
    Converter = buffer.Orientation == 1 || buffer.Orientation == 3 ? 1 : 0;
    const int orientation = buffer.Orientation;
    // Orientation 0 or 1 selects the symbol view and 2 or 3 selects the realistic view. Any other
    // value passes −1, a code that no view radio has.
    Choose(view_, orientation == 0 || orientation == 1 ? 0 : orientation == 2 || orientation == 3 ? 2 : -1);
    Choose(speed_, buffer.Speed);
    MinFrequency = buffer.Aux3;
    MaxFrequency = buffer.Aux4;
    Choose(range_, buffer.Option);
    SetUpDowns();
}

void CMotorDlg::ShowDefaults()
{
    NameText = "Motor";
    RightByte = 0;
    RightBit = 0;
    LeftByte = 0;
    LeftBit = 1;
    RightUsed = LeftUsed = 1;
    Converter = 0;
    Choose(speed_, 4);
    Word = 0;
    MinFrequency = 1;
    MaxFrequency = 100;
    Choose(range_, 0);
    Choose(view_, 2);
    SetUpDowns();
}

void CMotorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Area is always written as 1.
    buffer.Area = 1;
    buffer.Byte = RightByte;
    buffer.Bit = RightBit;
    buffer.Byte2 = LeftByte;
    buffer.Bit2 = LeftBit;
    buffer.Shape = (RightUsed != 0 ? 1 : 0) + (LeftUsed != 0 ? 10 : 0);
    // If no view is chosen, Orientation keeps its old value and the converter box is not stored in
    // it. For example, realistic with the converter writes 2 + 1 = 3.
    if (const std::optional<int> view = Chosen(view_))
        buffer.Orientation = *view + (Converter != 0 ? 1 : 0);
    buffer.Variant = Word;
    // If no speed or range radio is chosen, Speed and Option keep their buffer values.
    buffer.Speed = Chosen(speed_).value_or(buffer.Speed);
    buffer.Aux3 = MinFrequency;
    buffer.Aux4 = MaxFrequency;
    buffer.Option = Chosen(range_).value_or(buffer.Option);
}

} // namespace morvane::dialogs
