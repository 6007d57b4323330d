/*
 * Edits a tank: its name, capacity, content kind and a visual flag, plus three digital level
 * sensors (maximum, middle, minimum) and an analog level sensor. Each digital sensor has a use
 * flag, a byte and a bit; the analog sensor has a word address and a unipolar or bipolar range.
 * ShowElement or ShowDefaults fills the members and then calls SetUpDowns for the labels and
 * spinner ranges. DoDataExchange moves the members to and from the controls with range checks.
 * WriteBuffer stores them back in the ElementEditBuffer, with the capacity as decimal text in
 * FileText.
 */
#include "morvane/dialogs/CTankDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "morvane/scene/SceneFile.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::TankIds;
}

// content_ groups the four buttons Liquid1, Solid1, Liquid and Solid as indexes 0 to 3, which
// match Shape directly; range_ is unipolar 0 or bipolar 1.
CTankDlg::CTankDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Tank), state)
    , content_(AddChoice({ { I::Liquid1, 0 }, { I::Solid1, 1 }, { I::Liquid, 2 }, { I::Solid, 3 } }))
    , range_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
{
    BindUpDown(I::MaxByteSpin, I::MaxByte, MaxByte);
    BindUpDown(I::MaxBitSpin, I::MaxBit, MaxBit);
    BindUpDown(I::MidByteSpin, I::MidByte, MidByte);
    BindUpDown(I::MidBitSpin, I::MidBit, MidBit);
    BindUpDown(I::MinByteSpin, I::MinByte, MinByte);
    BindUpDown(I::MinBitSpin, I::MinBit, MinBit);
    // The word spinner is bound with a step of 2 because it counts two-byte words, unlike the byte
    // and bit spinners.
    BindUpDown(I::WordSpin, I::Word, Word, 2);
}

void CTankDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::AnalogArea, AnalogArea);
    // The three level bits get the same exchange and the same 0..7 check.
    for (auto [id, member] :
        { std::pair { I::MaxBit, &MaxBit }, { I::MidBit, &MidBit }, { I::MinBit, &MinBit } }) {
        dx.Text(id, *member);
        dx.MinMaxInt(*member, 0, 7);
    }
    dx.Text(I::Word, Word);
    // The analog word is checked against 70, the top spinner position 35 times 2.
    MinMaxWord(dx, Word, 70);
    dx.Text(I::MaxByte, MaxByte);
    dx.MinMaxInt(MaxByte, 0, 7);
    dx.Text(I::MidByte, MidByte);
    dx.MinMaxInt(MidByte, 0, 7);
    dx.Text(I::Capacity, Capacity);
    // Capacity is held to 1..10000.
    dx.MinMaxInt(Capacity, 1, 10000);
    dx.Text(I::MinByte, MinByte);
    dx.MinMaxInt(MinByte, 0, 7);
    dx.Check(I::AnalogBox, AnalogUsed);
    dx.Check(I::MaxBox, MaxUsed);
    dx.Check(I::MidBox, MidUsed);
    dx.Check(I::MinBox, MinUsed);
    dx.Text(I::MaxArea, MaxArea);
    dx.Text(I::MidArea, MidArea);
    dx.Text(I::MinArea, MinArea);
    dx.Text(I::Name, NameText);
    dx.Check(I::Visual, Visual);
}

void CTankDlg::SetUpDowns()
{
    // The level sensors read input bits (area "I") and the analog sensor reads an input word
    // ("IW"). These labels are set afresh each time, not loaded from the buffer.
    MaxArea = MidArea = MinArea = "I";
    AnalogArea = "IW";
    SetUpDown(I::MaxByteSpin, 0, 7, MaxByte);
    SetUpDown(I::MaxBitSpin, 0, 7, MaxBit);
    SetUpDown(I::MidByteSpin, 0, 7, MidByte);
    SetUpDown(I::MidBitSpin, 0, 7, MidBit);
    SetUpDown(I::MinByteSpin, 0, 7, MinByte);
    SetUpDown(I::MinBitSpin, 0, 7, MinBit);
    // The spinner position is the word divided by 2: Word 14 sets position 7, and the 35 positions
    // reach word 70.
    SetUpDown(I::WordSpin, 0, 35, Word / 2);
}

void CTankDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    // Capacity is the leading integer of FileText; WriteBuffer writes it back as plain decimal
    // text.
    Capacity = scene::SceneFile::LeadingInteger(buffer.FileText);
    Choose(content_, buffer.Shape);
    // Only an Aux5 of exactly 1 counts as visual, and the use flags likewise need exactly 1, so a
    // stored 2 loads as unchecked.
    Visual = buffer.Aux5 == 1 ? 1 : 0;
    MaxUsed = buffer.Variant == 1 ? 1 : 0;
    MidUsed = buffer.Speed == 1 ? 1 : 0;
    MinUsed = buffer.Option == 1 ? 1 : 0;
    AnalogUsed = buffer.Area == 1 ? 1 : 0;
    MaxByte = buffer.Byte;
    MaxBit = buffer.Bit;
    MidByte = buffer.Byte2;
    MidBit = buffer.Bit2;
    MinByte = buffer.Aux1;
    MinBit = buffer.Aux2;
    Word = buffer.Aux3;
    // A range text other than "0" or "1" passes -1 instead of a button index. If that leaves no
    // button chosen, WriteBuffer keeps the old ParamText.
    Choose(range_, buffer.ParamText == "0" ? 0 : buffer.ParamText == "1" ? 1 : -1);
    SetUpDowns();
}

void CTankDlg::ShowDefaults()
{
    // The defaults are capacity 1000, content index 2, all four sensors used, levels at byte 0
    // bits 0, 1 and 2, analog word 0, and unipolar range.
    NameText = "Tartály";
    Capacity = 1000;
    Choose(content_, 2);
    Visual = 0;
    MaxUsed = MidUsed = MinUsed = AnalogUsed = 1;
    MaxByte = MidByte = MinByte = 0;
    MaxBit = 0;
    MidBit = 1;
    MinBit = 2;
    Word = 0;
    Choose(range_, 0);
    SetUpDowns();
}

void CTankDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.FileText = std::to_string(Capacity);
    // With no content button chosen, Shape falls back to 0. The range differs: with no choice it
    // leaves ParamText as it was.
    buffer.Shape = Chosen(content_).value_or(0);
    buffer.Aux5 = Visual;
    buffer.Variant = MaxUsed;
    buffer.Speed = MidUsed;
    buffer.Option = MinUsed;
    buffer.Area = AnalogUsed;
    buffer.Byte = MaxByte;
    buffer.Bit = MaxBit;
    buffer.Byte2 = MidByte;
    buffer.Bit2 = MidBit;
    buffer.Aux1 = MinByte;
    buffer.Aux2 = MinBit;
    buffer.Aux3 = Word;
    if (const std::optional<int> range = Chosen(range_))
        buffer.ParamText = *range == 0 ? "0" : "1";
}

} // namespace morvane::dialogs
