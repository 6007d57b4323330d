/*
 * Edits a selector switch through CMultiBitDlg, which handles the start input address and the
 * end-address fields. Positions sets how many consecutive inputs the switch uses. BitCount reports
 * that count so the base can work out the last input.
 */
#include "morvane/dialogs/CSelectorSwitchDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::SelectorIds;
}

CSelectorSwitchDlg::CSelectorSwitchDlg(platform::App& app, scene::MorvaneState& state)
    : CMultiBitDlg(app, scene::TemplateId(scene::PropertyDialog::SelectorSwitch), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::EndArea, I::EndByte, I::EndBit },
        "I", "Se sobrepasa el número de entradas")
{
    BindUpDown(I::CountSpin, I::Count, Positions);
}

void CSelectorSwitchDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeStart(dx);
    dx.Text(I::Count, Positions);
    dx.MinMaxInt(Positions, 1, 4);
    ExchangeEnd(dx, false, 15);
}

int CSelectorSwitchDlg::BitCount() const
{
    // One input per position, so the bit count equals the number of positions shown in the count
    // control.
    return ShownNumber(I::Count, Positions);
}

void CSelectorSwitchDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStart(buffer.Name, buffer.Byte, buffer.Bit);
    // Option is taken as it stands; only DoDataExchange holds it to 1 to 4 on OK.
    Positions = buffer.Option;
    SetUpDown(I::CountSpin, 1, 4, Positions);
    // Members go to the controls first, so the count control already shows the stored Positions
    // when RecountEnd works out the end through BitCount.
    UpdateData(false);
    RecountEnd(true);
}

void CSelectorSwitchDlg::ShowDefaults()
{
    ShowStart("Választó kapcso", 0, 0);
    Positions = 1;
    SetUpDown(I::CountSpin, 1, 4, Positions);
    EndByte = 0;
    EndBit = 0;
}

void CSelectorSwitchDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Only the start address and the count are stored; the end address is always derived again.
    buffer.Area = 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Option = Positions;
}

} // namespace morvane::dialogs
