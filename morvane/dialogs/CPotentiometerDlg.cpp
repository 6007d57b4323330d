#include "morvane/dialogs/CPotentiometerDlg.h"

#include "morvane/dialogs/UnitText.h"
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PotentiometerIds;
}

CPotentiometerDlg::CPotentiometerDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Potentiometer), state)
    , form_(AddChoice({ { I::Vertical, 0 }, { I::Horizontal, 1 }, { I::Rotary, 2 }, { I::Entry, 3 } }))
    , polarity_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
{
    BindUpDown(I::WordSpin, I::Word, Word, 2);
}

void CPotentiometerDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Name, NameText);
    dx.Text(I::Area, AreaText);
    dx.Text(I::Word, Word);
    dx.MinMaxInt(Word, 0, 70);
    // The lower limits take the wider range.
    dx.Text(I::UpperRaw, UpperRaw);
    dx.MinMaxInt(UpperRaw, -32767, 32767);
    dx.Text(I::LowerRaw, LowerRaw);
    dx.MinMaxInt(LowerRaw, -99999, 99999);
    dx.Text(I::UpperValue, UpperValue);
    dx.MinMaxInt(UpperValue, -32767, 32767);
    dx.Text(I::LowerValue, LowerValue);
    dx.MinMaxInt(LowerValue, -99999, 99999);
    dx.Text(I::Unit, Unit);
    dx.MaxChars(Unit, 2);
}

void CPotentiometerDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    AreaText = "IW";
    Word = buffer.Byte;
    SetUpDown(I::WordSpin, 0, 35, Word / 2);
    Choose(form_, buffer.Option);
    UpperRaw = buffer.Area;
    LowerRaw = buffer.Bit;
    UpperValue = buffer.Aux3;
    LowerValue = buffer.Aux4;
    Unit = UnitText(buffer.Aux1, buffer.Aux2);
    Choose(polarity_, buffer.Shape);
}

void CPotentiometerDlg::ShowDefaults()
{
    NameText = "Potencióméter";
    AreaText = "IW";
    Word = 0;
    SetUpDown(I::WordSpin, 0, 35, 0);
    Choose(form_, 0);
    UpperRaw = LowerRaw = UpperValue = LowerValue = 0;
    Unit.clear();
    Choose(polarity_, 0);
}

void CPotentiometerDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Byte = Word;
    buffer.Option = Chosen(form_).value_or(buffer.Option);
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
