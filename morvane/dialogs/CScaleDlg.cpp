/*
 * Shared dialog for an analog word shown on a scale, driven by a Form of control ids and limits
 * that the derived dialog supplies. DoDataExchange moves the name, the word, the raw and value
 * limits and the unit between controls and members. ShowElement and ShowDefaults fill the members
 * from the buffer or from fixed defaults, and WriteBuffer stores them back. UnitText and UnitCodes
 * convert the two-character unit to and from two codes.
 */
#include "morvane/dialogs/CScaleDlg.h"

#include "morvane/dialogs/UnitText.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {

CScaleDlg::CScaleDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form)
    : CPropertyDlg(app, templateId, state)
    , form_(std::move(form))
    , shape_(AddChoice(form_.Forms))
    , polarity_(AddChoice({ { form_.Unipolar, 0 }, { form_.Bipolar, 1 } }))
{
    // The word's up-down steps by 2, matching the even word addresses.
    BindUpDown(form_.WordSpin, form_.Word, Word, 2);
}

void CScaleDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(form_.Name, NameText);
    if (form_.NameLimit > 0)
        dx.MaxChars(NameText, form_.NameLimit);
    dx.Text(form_.Area, AreaText);
    if (form_.AreaLimit > 0)
        dx.MaxChars(AreaText, form_.AreaLimit);
    dx.Text(form_.Word, Word);
    MinMaxWord(dx, Word, form_.WordMax);
    // The lower limits take the wider range.
    dx.Text(form_.UpperRaw, UpperRaw);
    dx.MinMaxInt(UpperRaw, -32767, 32767);
    dx.Text(form_.LowerRaw, LowerRaw);
    dx.MinMaxInt(LowerRaw, -99999, 99999);
    dx.Text(form_.UpperValue, UpperValue);
    dx.MinMaxInt(UpperValue, -32767, 32767);
    dx.Text(form_.LowerValue, LowerValue);
    dx.MinMaxInt(LowerValue, -99999, 99999);
    dx.Text(form_.Unit, Unit);
    dx.MaxChars(Unit, 2);
}

void CScaleDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    // The area letters come from the form and are never read from the buffer.
    AreaText = form_.Letters;
    Word = buffer.Byte;
    // The spin counts in steps of 2, so its range and position are halved: with WordMax 70, word
    // 12 sits at position 6 of 0 to 35.
    SetUpDown(form_.WordSpin, 0, form_.WordMax / 2, Word / 2);
    Choose(shape_, buffer.Option);
    UpperRaw = buffer.Area;
    LowerRaw = buffer.Bit;
    UpperValue = buffer.Aux3;
    LowerValue = buffer.Aux4;
    // Aux1 and Aux2 hold the unit's two characters as codes; WriteBuffer turns the text back into
    // them with UnitCodes.
    Unit = UnitText(buffer.Aux1, buffer.Aux2);
    Choose(polarity_, buffer.Shape);
}

void CScaleDlg::ShowDefaults()
{
    NameText = form_.DefaultName;
    AreaText = form_.Letters;
    Word = 0;
    SetUpDown(form_.WordSpin, 0, form_.WordMax / 2, 0);
    Choose(shape_, 0);
    UpperRaw = LowerRaw = UpperValue = LowerValue = 0;
    Unit.clear();
    Choose(polarity_, 0);
}

void CScaleDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Byte = Word;
    // Without a chosen form the stored Option is kept, and the same holds for Shape below.
    buffer.Option = Chosen(shape_).value_or(buffer.Option);
    // Area carries the upper raw limit here, not an area code.
    buffer.Area = UpperRaw;
    buffer.Bit = LowerRaw;
    buffer.Aux3 = UpperValue;
    buffer.Aux4 = LowerValue;
    const auto [first, second] = UnitCodes(Unit);
    buffer.Aux1 = first;
    buffer.Aux2 = second;
    buffer.Shape = Chosen(polarity_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
