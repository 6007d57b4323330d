#include "quarel/window/CEm235Dlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

#include <algorithm>

namespace quarel::window {

CEm235Dlg::CEm235Dlg(platform::App& app, state::QuarelState& quarel)
    : RangeRadioDlg(app, res::Em235Template())
{
    static constexpr std::array<int, 16> InputIds = [] {
        std::array<int, 16> ids {};
        std::copy(
            std::begin(res::IDC_EM235_INPUT_RANGES), std::end(res::IDC_EM235_INPUT_RANGES), ids.begin());
        return ids;
    }();
    static constexpr std::array<int, 2> OutputIds { res::IDC_OUTPUT_10V, res::IDC_OUTPUT_20MA };
    AddGroup(InputIds, state::RangeCodes::Em235Inputs, quarel.RangeTransferValue, InputIndex);
    AddGroup(OutputIds, state::RangeCodes::ModuleOutputs, quarel.AnalogOutputRange, OutputIndex);
}

} // namespace quarel::window
