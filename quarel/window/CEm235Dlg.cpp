#include "quarel/window/CEm235Dlg.h"

#include "platform/DataExchange.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/core/RangeCodes.h"

namespace quarel::window {

CEm235Dlg::CEm235Dlg(platform::App& app, QuarelState& quarel)
    : Dialog(app, res::Em235Template())
    , quarel_(quarel)
{
    for (int k = 0; k < 16; ++k)
        MapCommand(res::IDC_EM235_INPUT_RANGES[k], [this, k] { OnInputRange(k); });
    MapCommand(res::IDC_OUTPUT_10V, [this] { OnOutputRange(0); });
    MapCommand(res::IDC_OUTPUT_20MA, [this] { OnOutputRange(1); });
}

void CEm235Dlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Radio(res::IDC_EM235_INPUT_RANGES[0], InputIndex);
    dx.Radio(res::IDC_OUTPUT_10V, OutputIndex);
}

bool CEm235Dlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    UpdateData(true);
    InputIndex = RangeCodes::IndexOf(RangeCodes::Em235Inputs, quarel_.RangeTransferValue, InputIndex);
    OutputIndex = RangeCodes::IndexOf(RangeCodes::ModuleOutputs, quarel_.AnalogOutputRange, OutputIndex);
    UpdateData(false);
    return true;
}

void CEm235Dlg::OnInputRange(int index)
{
    InputIndex = index;
    quarel_.RangeTransferValue = RangeCodes::Em235Inputs[static_cast<std::size_t>(index)];
    UpdateData(false);
}

void CEm235Dlg::OnOutputRange(int index)
{
    OutputIndex = index;
    quarel_.AnalogOutputRange = RangeCodes::ModuleOutputs[static_cast<std::size_t>(index)];
    UpdateData(false);
}

} // namespace quarel::window
