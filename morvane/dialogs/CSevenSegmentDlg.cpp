/*
 * Edits a seven-segment display through CMultiBitDlg, which handles the start output address and
 * the end-address fields. Digits sets how many digits there are. BitCount gives the base four
 * outputs per digit so it can compute where the display ends.
 */
#include "morvane/dialogs/CSevenSegmentDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::SevenSegmentIds;
}

CSevenSegmentDlg::CSevenSegmentDlg(platform::App& app, scene::MorvaneState& state)
    : CMultiBitDlg(app, scene::TemplateId(scene::PropertyDialog::SevenSegment), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::EndArea, I::EndByte, I::EndBit },
        "Q", "Se sobrepasa el número de salidas")
{
    BindUpDown(I::DigitsSpin, I::Digits, Digits);
}

void CSevenSegmentDlg::DoDataExchange(platform::DataExchange& dx)
{
    ExchangeStart(dx);
    dx.Text(I::Digits, Digits);
    dx.MinMaxInt(Digits, 1, 4);
    ExchangeEnd(dx, true, 15);
}

int CSevenSegmentDlg::BitCount() const
{
    // Three digits from Q0.0 need 12 outputs, running to Q1.3.
    return 4 * ShownNumber(I::Digits, Digits);
}

void CSevenSegmentDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStart(buffer.Name, buffer.Byte, buffer.Bit);
    Digits = buffer.Aux2;
    SetUpDown(I::DigitsSpin, 1, 4, Digits);
    // Members go to the controls first, so the digits control shows the stored count when
    // RecountEnd computes the end through BitCount.
    UpdateData(false);
    RecountEnd(true);
}

void CSevenSegmentDlg::ShowDefaults()
{
    ShowStart("Kijelző", 0, 0);
    Digits = 1;
    SetUpDown(I::DigitsSpin, 1, 4, Digits);
    EndByte = 0;
    // The default single digit from Q0.0 ends at Q0.3, its fourth output.
    EndBit = 3;
}

void CSevenSegmentDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Area = 1;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Aux1 = 1;
    buffer.Aux2 = Digits;
}

} // namespace morvane::dialogs
