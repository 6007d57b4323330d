/*
 * Edits a filling element's output address, input address and filling speed. The constructor binds
 * each byte and bit spin to its member and the slider to FillingSpeedValue. ShowElement or
 * ShowDefaults fills the members from the edit buffer or from fixed values, then SetUpDowns sets
 * the spin ranges and the slider. DoDataExchange moves the members to and from the controls,
 * checking ranges as it goes. WriteBuffer copies the members back, taking the used codes from the
 * check boxes alone, so the area texts only affect what is shown.
 */
#include "morvane/dialogs/CFillingDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::FillingIds;
}

CFillingDlg::CFillingDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Filling), state)
{
    BindUpDown(I::OutByteSpin, I::OutByte, OutByte);
    BindUpDown(I::OutBitSpin, I::OutBit, OutBit);
    BindUpDown(I::InByteSpin, I::InByte, InByte);
    BindUpDown(I::InBitSpin, I::InBit, InBit);
    // The slider covers 1 to 100, which includes the default of 50 that ShowDefaults sets.
    BindSlider(I::Slider, FillingSpeedValue, 1, 100, 10);
}

void CFillingDlg::DoDataExchange(platform::DataExchange& dx)
{
    // All four address numbers go through one loop, so each byte and bit gets the same 0..7 check
    // in the order listed.
    for (auto [id, member] : { std::pair { I::OutBit, &OutBit }, { I::OutByte, &OutByte },
             { I::InBit, &InBit }, { I::InByte, &InByte } }) {
        dx.Text(id, *member);
        dx.MinMaxInt(*member, 0, 7);
    }
    dx.Check(I::OutBox, OutUsed);
    dx.Check(I::InBox, InUsed);
    dx.Text(I::OutArea, OutArea);
    dx.MaxChars(OutArea, 1);
    dx.Text(I::InArea, InArea);
    dx.MaxChars(InArea, 1);
}

void CFillingDlg::SetUpDowns()
{
    SetUpDown(I::OutByteSpin, 0, 7, OutByte);
    SetUpDown(I::OutBitSpin, 0, 7, OutBit);
    SetUpDown(I::InByteSpin, 0, 7, InByte);
    SetUpDown(I::InBitSpin, 0, 7, InBit);
    SetSlider(I::Slider, FillingSpeedValue, 10, 10);
}

void CFillingDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    OutUsed = buffer.Bit2 != 0 ? 1 : 0;
    // Any nonzero Bit2 marks the output used, but only 2 shows "Q". For example, a Bit2 of 1
    // checks the box and leaves the area text empty.
    OutArea = buffer.Bit2 == 2 ? "Q" : "";
    OutByte = buffer.Aux5;
    OutBit = buffer.Aux2;
    InUsed = buffer.Byte2 != 0 ? 1 : 0;
    InArea = buffer.Byte2 == 1 ? "I" : "";
    InByte = buffer.Aux3;
    InBit = buffer.Aux4;
    FillingSpeedValue = buffer.Variant;
    SetUpDowns();
}

void CFillingDlg::ShowDefaults()
{
    OutArea = "Q";
    InArea = "I";
    OutByte = OutBit = InByte = InBit = 0;
    OutUsed = InUsed = 1;
    FillingSpeedValue = 50;
    SetUpDowns();
}

void CFillingDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    // Used is written as 2 for the output and 1 for the input. These are the codes ShowElement
    // turns back into a checked box with "Q" or "I".
    buffer.Bit2 = OutUsed != 0 ? 2 : 0;
    buffer.Byte2 = InUsed != 0 ? 1 : 0;
    buffer.Aux5 = OutByte;
    buffer.Aux2 = OutBit;
    buffer.Aux3 = InByte;
    buffer.Aux4 = InBit;
    buffer.Variant = FillingSpeedValue;
}

} // namespace morvane::dialogs
