#pragma once
// "Configuration EM231": the input range of an EM231, through RangeTransferValue.

#include "quarel/state/QuarelState.h"
#include "quarel/window/RangeRadioDlg.h"

namespace quarel::window {

class CEm231Dlg : public RangeRadioDlg {
public:
    CEm231Dlg(platform::App& app, state::QuarelState& quarel);

    int RangeIndex = 2; // 0 to 5 V, 0 to 20 mA, 0 to 10 V
};

} // namespace quarel::window
