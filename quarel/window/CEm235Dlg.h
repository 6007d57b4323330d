#pragma once
// "Configuration EM235": the input range (RangeTransferValue) and the output range
// (AnalogOutputRange) of an EM235.

#include "quarel/state/QuarelState.h"
#include "quarel/window/RangeRadioDlg.h"

namespace quarel::window {

class CEm235Dlg : public RangeRadioDlg {
public:
    CEm235Dlg(platform::App& app, state::QuarelState& quarel);

    int InputIndex = 6; // 0 to 10 V
    int OutputIndex = 0; // ± 10 V
};

} // namespace quarel::window
