#pragma once
// "Adjust speed of simulation": a slider from 1 to 100. OK stores the value the slider shows,
// however it was moved (keys, wheel, drag, page clicks).

#include "platform/dialogs/Dialog.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/state/QuarelState.h"

namespace quarel::window {

class CSimSpeedDlg : public platform::Dialog {
public:
    CSimSpeedDlg(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel);

    bool OnInitDialog() override;
    void OnHScroll(unsigned code, int position, int controlId) override;
    void OnOK() override;

private:
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
};

} // namespace quarel::window
