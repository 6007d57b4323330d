/*
 * Holds the name and address row shared by the single-bit element dialogs. A derived dialog passes
 * its control ids and a fixed area code. It calls ShowAddress to load the row, ExchangeAddress
 * from its own DoDataExchange, and WriteAddress to store the row. The area text comes from the
 * code and is never read back.
 */
#include "morvane/dialogs/CBitAddressDlg.h"

#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {

CBitAddressDlg::CBitAddressDlg(
    platform::App& app, int templateId, scene::MorvaneState& state, const Ids& ids, int area)
    : CPropertyDlg(app, templateId, state)
    , ids_(ids)
    , area_(area)
{
    BindUpDown(ids.ByteSpin, ids.Byte, Byte);
    BindUpDown(ids.BitSpin, ids.Bit, Bit);
}

void CBitAddressDlg::ExchangeAddress(platform::DataExchange& dx, int nameLimit)
{
    dx.Text(ids_.Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(ids_.Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Text(ids_.Area, AreaText);
    dx.MaxChars(AreaText, 1);
    dx.Text(ids_.Name, NameText);
    if (nameLimit > 0)
        dx.MaxChars(NameText, nameLimit);
}

void CBitAddressDlg::ShowAddress(const std::string& name, int byte, int bit)
{
    NameText = name;
    // Area code 0 shows "I" and any other code shows "Q".
    AreaText = area_ == 0 ? "I" : "Q";
    Byte = byte;
    Bit = bit;
    SetUpDown(ids_.ByteSpin, 0, 7, Byte);
    SetUpDown(ids_.BitSpin, 0, 7, Bit);
}

void CBitAddressDlg::WriteAddress(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    // The fixed code is written, not AreaText, so typing in the area box changes nothing stored.
    buffer.Area = area_;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
}

} // namespace morvane::dialogs
