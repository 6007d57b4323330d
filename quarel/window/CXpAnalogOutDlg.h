#pragma once
// "Configuration CPU224 XP": the range of the CPU 224 XP's own analog output, through
// RangeTransferValue.

#include "quarel/state/QuarelState.h"
#include "quarel/window/RangeRadioDlg.h"

namespace quarel::window {

class CXpAnalogOutDlg : public RangeRadioDlg {
public:
    CXpAnalogOutDlg(platform::App& app, state::QuarelState& quarel);

    int OutputIndex = -1; // 0 to 20 mA, 0 to 10 V; none chosen at first
};

} // namespace quarel::window
