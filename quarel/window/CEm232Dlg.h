#pragma once
// "Configuration EM232": the output range of an EM232, through AnalogOutputRange.

#include "quarel/state/QuarelState.h"
#include "quarel/window/RangeRadioDlg.h"

namespace quarel::window {

class CEm232Dlg : public RangeRadioDlg {
public:
    CEm232Dlg(platform::App& app, state::QuarelState& quarel);

    int OutputIndex = 0; // ± 10 V, 0 to 20 mA
};

} // namespace quarel::window
