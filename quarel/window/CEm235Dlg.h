#pragma once
// "Configuration EM235": the input range (RangeTransferValue) and the output range
// (AnalogOutputRange) of an EM235. A click stores its range at once; the caller keeps them
// only after "Accept".

#include "platform/Dialog.h"
#include "quarel/window/core/QuarelState.h"

namespace quarel::window {

class CEm235Dlg : public platform::Dialog {
public:
    CEm235Dlg(platform::App& app, QuarelState& quarel);

    int InputIndex = 6; // 0 to 10 V
    int OutputIndex = 0; // ± 10 V

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnInputRange(int index);
    void OnOutputRange(int index);

private:
    QuarelState& quarel_;
};

} // namespace quarel::window
