/*
 * Edits a keypad that uses Rows × Columns consecutive input bits starting at a start address.
 * CMultiBitDlg receives the start-row and end-row control ids, the area "I" and a message, and it
 * handles the name, the start address and the end row. BitCount reports the key count from the
 * values currently shown. ShowElement loads the start and the counts, puts them into the controls,
 * then recounts the end row. AcceptOk refuses an end byte of 8 or more and clears the fields the
 * keypad writes.
 */
#include "morvane/dialogs/CKeypadDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::KeypadIds;
constexpr const char* TooManyInputs = "Se sobrepasa el número de entradas";
} // namespace

CKeypadDlg::CKeypadDlg(platform::App& app, scene::MorvaneState& state)
    : CMultiBitDlg(app, scene::TemplateId(scene::PropertyDialog::Keypad), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::EndArea, I::EndByte, I::EndBit },
        "I", TooManyInputs)
{
    BindUpDown(I::RowsSpin, I::Rows, Rows);
    BindUpDown(I::ColumnsSpin, I::Columns, Columns);
}

void CKeypadDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeStart(dx);
    dx.Text(I::Rows, Rows);
    dx.MinMaxInt(Rows, 1, 4);
    dx.Text(I::Columns, Columns);
    dx.MinMaxInt(Columns, 1, 4);
    ExchangeEnd(dx, true, 15);
}

int CKeypadDlg::BitCount() const
{
    // Multiplies the shown rows by the shown columns. For example, 3 rows and 4 columns give 12
    // inputs.
    return ShownNumber(I::Rows, Rows) * ShownNumber(I::Columns, Columns);
}

void CKeypadDlg::SetCountUpDowns()
{
    SetUpDown(I::RowsSpin, 1, 4, Rows);
    SetUpDown(I::ColumnsSpin, 1, 4, Columns);
}

void CKeypadDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStart(buffer.Name, buffer.Byte, buffer.Bit);
    Rows = buffer.Aux1;
    Columns = buffer.Aux2;
    SetCountUpDowns();
    // The controls must hold the loaded rows and columns before RecountEnd runs, because BitCount
    // reads the shown values.
    UpdateData(false);
    RecountEnd(true);
}

void CKeypadDlg::ShowDefaults()
{
    ShowStart("Billentyűzet", 0, 0);
    Rows = 1;
    Columns = 1;
    SetCountUpDowns();
    EndByte = 0;
    EndBit = 0;
}

bool CKeypadDlg::AcceptOk(bool)
{
    // An end byte below 8 keeps the last key within bytes 0 to 7. For example, a last key at I8.0
    // has EndByte 8 and is refused.
    if (EndByte < 8)
        return true;
    // The end row's check has said so; the refusal clears the fields the keypad owns.
    scene::ElementEditBuffer& buffer = Buffer();
    buffer.Name.clear();
    buffer.Area = 0;
    buffer.Byte = 0;
    buffer.Bit = 0;
    buffer.Aux1 = 0;
    buffer.Aux2 = 0;
    return false;
}

void CKeypadDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // Area is written as 0 on every save, and no area text is read back.
    buffer.Area = 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Aux1 = Rows;
    buffer.Aux2 = Columns;
}

} // namespace morvane::dialogs
