#pragma once
// "Delete CPU": which parts the erase command clears. All four boxes start ticked; "Accept"
// with no part ticked beeps and keeps the dialog open.

#include "platform/dialogs/Dialog.h"
#include "quarel/state/PartChoice.h"

#include <cstdint>
#include <functional>

namespace quarel::window {

class CEraseCpuDlg : public platform::Dialog {
public:
    CEraseCpuDlg(platform::App& app, std::function<void(std::uint32_t)> messageBeep);

    state::PartChoice Choice;

    void DoDataExchange(platform::DataExchange& dx) override;
    void OnOK() override;

    void OnAll();
    void OnPart(int controlId);

private:
    std::function<void(std::uint32_t)> messageBeep_;
};

} // namespace quarel::window
