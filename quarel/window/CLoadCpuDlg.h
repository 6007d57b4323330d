#pragma once
// "Load in CPU": which parts the load command reads, and which Microwin version wrote the
// program file. It opens with the choices made last time; "Accept" remembers the new ones, also
// when no part is ticked (it then beeps and stays open).

#include "platform/dialogs/Dialog.h"
#include "quarel/state/PartChoice.h"
#include "quarel/state/QuarelState.h"

#include <cstdint>
#include <functional>

namespace quarel::window {

class CLoadCpuDlg : public platform::Dialog {
public:
    CLoadCpuDlg(
        platform::App& app, state::QuarelState& quarel, std::function<void(std::uint32_t)> messageBeep);

    state::PartChoice Choice;
    // 0 Microwin V3.1, 1 V3.2 or V4.0, -1 none.
    int ImportFormat = -1;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnAll();
    void OnPart(int controlId);
    void OnMicrowin(int format);

private:
    state::QuarelState& quarel_;
    std::function<void(std::uint32_t)> messageBeep_;
};

} // namespace quarel::window
