#pragma once
// "Configuration EM231": the input range of an EM231, through RangeTransferValue. A click
// stores the range at once; the caller keeps it only after "Accept".

#include "platform/Dialog.h"
#include "quarel/window/core/QuarelState.h"

namespace quarel::window {

class CEm231Dlg : public platform::Dialog {
public:
    CEm231Dlg(platform::App& app, QuarelState& quarel);

    int RangeIndex = 2; // 0 to 5 V, 0 to 20 mA, 0 to 10 V

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnRange(int index);

private:
    QuarelState& quarel_;
};

} // namespace quarel::window
