#pragma once
// "Execute Cycles": how many scans the next counted run makes, 1 to 65535.

#include "platform/dialogs/Dialog.h"

namespace quarel::window {

class CRunCyclesDlg : public platform::Dialog {
public:
    explicit CRunCyclesDlg(platform::App& app);

    int Cycles = 1;

    void DoDataExchange(platform::DataExchange& dx) override;
};

} // namespace quarel::window
