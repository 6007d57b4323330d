#include "quarel/window/CEm231Dlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CEm231Dlg::CEm231Dlg(platform::App& app, state::QuarelState& quarel)
    : RangeRadioDlg(app, res::Em231Template())
{
    static constexpr std::array<int, 3> Ids { res::IDC_RANGE_5V, res::IDC_RANGE_20MA, res::IDC_RANGE_10V };
    AddGroup(Ids, state::RangeCodes::Em231Inputs, quarel.RangeTransferValue, RangeIndex);
}

} // namespace quarel::window
