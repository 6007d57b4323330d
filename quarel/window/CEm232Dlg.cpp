#include "quarel/window/CEm232Dlg.h"

#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::window {

CEm232Dlg::CEm232Dlg(platform::App& app, state::QuarelState& quarel)
    : RangeRadioDlg(app, res::Em232Template())
{
    static constexpr std::array<int, 2> Ids { res::IDC_OUTPUT_10V, res::IDC_OUTPUT_20MA };
    AddGroup(Ids, state::RangeCodes::ModuleOutputs, quarel.AnalogOutputRange, OutputIndex);
}

} // namespace quarel::window
