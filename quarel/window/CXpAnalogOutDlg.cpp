/*
 * Range dialog with one radio group of two buttons, 20 mA and 10 V. The group is handed to
 * AddGroup with the XP output range codes, RangeTransferValue and OutputIndex.
 */
#include "quarel/window/CXpAnalogOutDlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CXpAnalogOutDlg::CXpAnalogOutDlg(platform::App& app, state::QuarelState& quarel)
    : RangeRadioDlg(app, res::XpAnalogOutTemplate())
{
    static constexpr std::array<int, 2> Ids { res::IDC_RANGE_20MA, res::IDC_RANGE_10V };
    AddGroup(Ids, state::RangeCodes::XpOutputs, quarel.RangeTransferValue, OutputIndex);
}

} // namespace quarel::window
