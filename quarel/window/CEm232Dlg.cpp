#include "quarel/window/CEm232Dlg.h"

#include "platform/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/core/RangeCodes.h"

namespace quarel::window {

CEm232Dlg::CEm232Dlg(platform::App& app, QuarelState& quarel)
    : Dialog(app, res::Em232Template())
    , quarel_(quarel)
{
    MapCommand(res::IDC_OUTPUT_10V, [this] { OnRange(0); });
    MapCommand(res::IDC_OUTPUT_20MA, [this] { OnRange(1); });
}

void CEm232Dlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(res::IDC_OUTPUT_10V, OutputIndex);
}

bool CEm232Dlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    OutputIndex = RangeCodes::IndexOf(RangeCodes::ModuleOutputs, quarel_.AnalogOutputRange, OutputIndex);
    UpdateData(false);
    return true;
}

void CEm232Dlg::OnRange(int index)
{
    OutputIndex = index;
    quarel_.AnalogOutputRange = RangeCodes::ModuleOutputs[static_cast<std::size_t>(index)];
    UpdateData(false);
}

} // namespace quarel::window
