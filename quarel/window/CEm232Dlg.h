#pragma once
// "Configuration EM232": the output range of an EM232, through AnalogOutputRange. A click
// stores the range at once; the caller keeps it only after "Accept".

#include "platform/Dialog.h"
#include "quarel/window/core/QuarelState.h"

namespace quarel::window {

class CEm232Dlg : public platform::Dialog {
public:
    CEm232Dlg(platform::App& app, QuarelState& quarel);

    int OutputIndex = 0; // ± 10 V, 0 to 20 mA

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnRange(int index);

private:
    QuarelState& quarel_;
};

} // namespace quarel::window
