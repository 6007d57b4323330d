#pragma once
// "Configuration CPU224 XP": the range of the CPU 224 XP's own analog output, through
// RangeTransferValue. A click stores the range at once; the caller keeps it only after
// "Accept".

#include "platform/Dialog.h"
#include "quarel/window/core/QuarelState.h"

namespace quarel::window {

class CXpAnalogOutDlg : public platform::Dialog {
public:
    CXpAnalogOutDlg(platform::App& app, QuarelState& quarel);

    int OutputIndex = -1; // 0 to 20 mA, 0 to 10 V; none chosen at first

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void On20mA() { Choose(0); }
    void On10V() { Choose(1); }

private:
    void Choose(int index);

    QuarelState& quarel_;
};

} // namespace quarel::window
