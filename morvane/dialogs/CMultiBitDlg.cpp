#include "morvane/dialogs/CMultiBitDlg.h"

#include "morvane/dialogs/EndAddress.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {

CMultiBitDlg::CMultiBitDlg(platform::App& app, int templateId, scene::MorvaneState& state, const Ids& ids,
    std::string letter, std::string warning)
    : CPropertyDlg(app, templateId, state)
    , ids_(ids)
    , letter_(std::move(letter))
    , warning_(std::move(warning))
{
    BindUpDown(ids.ByteSpin, ids.Byte, Byte);
    BindUpDown(ids.BitSpin, ids.Bit, Bit);
}

void CMultiBitDlg::ExchangeStart(platform::DataExchange& dx)
{
    dx.Text(ids_.Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Text(ids_.Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
}

void CMultiBitDlg::ExchangeEnd(platform::DataExchange& dx, bool refuseOverflow, int nameLimit)
{
    // What was typed counts as well as what the up-downs gave.
    if (dx.SaveAndValidate() && !dx.Failed()) {
        const bool shownPast = EndByte > 7;
        RecountEnd(false);
        pastUnseen_ = !shownPast && EndByte > 7;
    }
    dx.Text(ids_.EndByte, EndByte);
    // The overflow's own message: a range about the read-only end row would tell the user
    // nothing they can type.
    if (refuseOverflow && dx.SaveAndValidate() && EndByte > 7)
        dx.Fail(warning_);
    dx.Text(ids_.EndBit, EndBit);
    dx.Text(ids_.EndArea, EndAreaText);
    dx.Text(ids_.Area, AreaText);
    dx.MaxChars(AreaText, 1);
    dx.Text(ids_.Name, NameText);
    if (nameLimit > 0)
        dx.MaxChars(NameText, nameLimit);
}

void CMultiBitDlg::ShowStart(const std::string& name, int byte, int bit)
{
    NameText = name;
    AreaText = letter_;
    EndAreaText = letter_;
    Byte = byte;
    Bit = bit;
    SetUpDown(ids_.ByteSpin, 0, 7, Byte);
    SetUpDown(ids_.BitSpin, 0, 7, Bit);
}

void CMultiBitDlg::RecountEnd(bool warn)
{
    const EndAddress end = LastBitOf(ShownNumber(ids_.Byte, Byte), ShownNumber(ids_.Bit, Bit), BitCount());
    EndByte = end.Byte;
    EndBit = end.Bit;
    SetDlgItemInt(ids_.EndByte, EndByte);
    SetDlgItemInt(ids_.EndBit, EndBit);
    if (warn && end.Overflows())
        ShowMessage(warning_);
}

bool CMultiBitDlg::AcceptOk(bool valid)
{
    // Taken past the image all the same, but typed numbers that run past it have had no word yet.
    if (valid && pastUnseen_)
        ShowMessage(warning_);
    return true;
}

void CMultiBitDlg::OnUpDown(int)
{
    RecountEnd(true);
}

} // namespace morvane::dialogs
