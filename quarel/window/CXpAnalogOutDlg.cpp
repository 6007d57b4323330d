#include "quarel/window/CXpAnalogOutDlg.h"

#include "platform/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/core/RangeCodes.h"

namespace quarel::window {

CXpAnalogOutDlg::CXpAnalogOutDlg(platform::App& app, QuarelState& quarel)
    : Dialog(app, res::XpAnalogOutTemplate())
    , quarel_(quarel)
{
    MapCommand(res::IDC_RANGE_20MA, [this] { On20mA(); });
    MapCommand(res::IDC_RANGE_10V, [this] { On10V(); });
}

void CXpAnalogOutDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(res::IDC_RANGE_20MA, OutputIndex);
}

bool CXpAnalogOutDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    OutputIndex = RangeCodes::IndexOf(RangeCodes::XpOutputs, quarel_.RangeTransferValue, OutputIndex);
    UpdateData(false);
    return true;
}

void CXpAnalogOutDlg::Choose(int index)
{
    OutputIndex = index;
    quarel_.RangeTransferValue = RangeCodes::XpOutputs[static_cast<std::size_t>(index)];
    UpdateData(false);
}

} // namespace quarel::window
