/*
 * Edits a BCD switch: the multi-bit base gets this dialog's address control ids, the area "I" and
 * its overflow message, and this class adds a digit count from 1 to 4. ShowElement or ShowDefaults
 * loads the fields, DoDataExchange moves them to and from the controls, and WriteBuffer stores
 * them in the edit buffer. BitCount gives the base the span of four bits per digit.
 */
#include "morvane/dialogs/CBcdSwitchDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::BcdSwitchIds;
}

CBcdSwitchDlg::CBcdSwitchDlg(platform::App& app, scene::MorvaneState& state)
    : CMultiBitDlg(app, scene::TemplateId(scene::PropertyDialog::BcdSwitch), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::EndArea, I::EndByte, I::EndBit },
        "I", "Se sobrepasa el número de entradas")
{
    BindUpDown(I::DigitsSpin, I::Digits, Digits);
}

void CBcdSwitchDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeStart(dx);
    dx.Text(I::Digits, Digits);
    // Digits is held to 1 to 4, the same range the up-down gets in ShowElement and ShowDefaults.
    dx.MinMaxInt(Digits, 1, 4);
    ExchangeEnd(dx, true, 15);
}

int CBcdSwitchDlg::BitCount() const
{
    // Uses the count now shown in the Digits box, so 3 digits give 12 bits.
    return 4 * ShownNumber(I::Digits, Digits);
}

void CBcdSwitchDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStart(buffer.Name, buffer.Byte, buffer.Bit);
    // Aux2 holds the digit count, as WriteBuffer stores it.
    Digits = buffer.Aux2;
    SetUpDown(I::DigitsSpin, 1, 4, Digits);
    UpdateData(false);
    RecountEnd(true);
}

void CBcdSwitchDlg::ShowDefaults()
{
    ShowStart("BCD kapcsoló", 0, 0);
    Digits = 1;
    SetUpDown(I::DigitsSpin, 1, 4, Digits);
    EndByte = 0;
    // One digit is four inputs from I0.0, so the end address starts at byte 0, bit 3.
    EndBit = 3;
}

void CBcdSwitchDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Area = 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    // Aux1 is always 1 here: a single row of digits.
    buffer.Aux1 = 1;
    buffer.Aux2 = Digits;
}

} // namespace morvane::dialogs
