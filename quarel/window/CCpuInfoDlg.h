#pragma once
// "CPU Information": the chosen CPU and the modules in its slots as a table of names, I/O and
// start addresses. It changes nothing; "Close" ends it.

#include "platform/dialogs/Dialog.h"
#include "quarel/cpu/CpuCatalogue.h"

#include <array>

namespace quarel::window {

class CCpuInfoDlg : public platform::Dialog {
public:
    CCpuInfoDlg(platform::App& app, int cpuType, const cpu::SlotCodes& slots);

    // The CPU's row, then modules 0 to 6.
    std::array<cpu::InformationRow, 8> Rows;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    int cpuType_;
    cpu::SlotCodes slots_;
};

} // namespace quarel::window
