/*
 * Edits a valve: its name and flow, a digital output byte and bit, horizontal or vertical
 * placement, a flag for showing the flow, and an analog output word with a unipolar or bipolar
 * range. ShowElement or ShowDefaults loads the members and calls SetUpDowns for the output labels
 * and spinner ranges. DoDataExchange moves the members to and from the controls. WriteBuffer
 * stores them back in the buffer fields they came from.
 */
#include "morvane/dialogs/CValveDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::ValveIds;
}

CValveDlg::CValveDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Valve), state)
    , placement_(AddChoice({ { I::Horizontal, 0 }, { I::Vertical, 1 } }))
    , range_(AddChoice({ { I::Unipolar, 0 }, { I::Bipolar, 1 } }))
{
    BindUpDown(I::ByteSpin, I::Byte, Byte);
    BindUpDown(I::BitSpin, I::Bit, Bit);
    // The word spinner counts two-byte steps. SetUpDowns gives it range 0..43 at position Word /
    // 2, and MinMaxWord caps Word at 86, which is 43 times 2.
    BindUpDown(I::WordSpin, I::Word, Word, 2);
}

void CValveDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(I::Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    // Flow gets no range check here, unlike the byte, bit and word.
    dx.Text(I::Flow, Flow);
    dx.Text(I::Name, NameText);
    dx.Text(I::Area, AreaText);
    dx.Check(I::FlowShown, FlowShown);
    dx.Text(I::Word, Word);
    MinMaxWord(dx, Word, 86);
    dx.Check(I::Analog, Analog);
    dx.Text(I::WordArea, WordArea);
}

void CValveDlg::SetUpDowns()
{
    // The valve drives outputs, so its labels are always "Q" and "QW" whatever the buffer holds.
    AreaText = "Q";
    WordArea = "QW";
    SetUpDown(I::ByteSpin, 0, 7, Byte);
    SetUpDown(I::BitSpin, 0, 7, Bit);
    SetUpDown(I::WordSpin, 0, 43, Word / 2);
}

void CValveDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Flow = buffer.Aux1;
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    // Shape and Option are passed to Choose directly as button indexes.
    Choose(placement_, buffer.Shape);
    // FlowShown and Analog turn any nonzero field into 1.
    FlowShown = buffer.Aux2 != 0 ? 1 : 0;
    Choose(range_, buffer.Option);
    Analog = buffer.Variant != 0 ? 1 : 0;
    Word = buffer.Aux3;
    SetUpDowns();
}

void CValveDlg::ShowDefaults()
{
    NameText = "Szelep";
    Flow = 10;
    Byte = Bit = 0;
    Choose(placement_, 0);
    FlowShown = 0;
    Choose(range_, 0);
    Analog = 0;
    Word = 0;
    SetUpDowns();
}

void CValveDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Aux1 = Flow;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    // When no button is chosen, Shape and Option keep what the buffer held.
    buffer.Shape = Chosen(placement_).value_or(buffer.Shape);
    buffer.Aux2 = FlowShown;
    buffer.Option = Chosen(range_).value_or(buffer.Option);
    buffer.Variant = Analog;
    buffer.Aux3 = Word;
}

} // namespace morvane::dialogs
