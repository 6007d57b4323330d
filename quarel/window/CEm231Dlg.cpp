#include "quarel/window/CEm231Dlg.h"

#include "platform/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/core/RangeCodes.h"

namespace quarel::window {

CEm231Dlg::CEm231Dlg(platform::App& app, QuarelState& quarel)
    : Dialog(app, res::Em231Template())
    , quarel_(quarel)
{
    const int ids[] = { res::IDC_RANGE_5V, res::IDC_RANGE_20MA, res::IDC_RANGE_10V };
    for (int k = 0; k < 3; ++k)
        MapCommand(ids[k], [this, k] { OnRange(k); });
}

void CEm231Dlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(res::IDC_RANGE_5V, RangeIndex);
}

bool CEm231Dlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    RangeIndex = RangeCodes::IndexOf(RangeCodes::Em231Inputs, quarel_.RangeTransferValue, RangeIndex);
    UpdateData(false);
    return true;
}

void CEm231Dlg::OnRange(int index)
{
    RangeIndex = index;
    quarel_.RangeTransferValue = RangeCodes::Em231Inputs[static_cast<std::size_t>(index)];
    UpdateData(false);
}

} // namespace quarel::window
