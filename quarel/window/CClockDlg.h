#pragma once
// "Current Time": sets the simulated CPU's clock. "Adjust" takes the values entered when every
// field is in its range (hour 0-23, minute and second 0-59, year 0-99), "Same as PC" the PC's
// clock; "Close" ends the dialog.

#include "platform/dialogs/Dialog.h"
#include "quarel/engine/plc/PlcHost.h"
#include "quarel/engine/state/PlcState.h"

#include <functional>

namespace quarel::window {

class CClockDlg : public platform::Dialog {
public:
    CClockDlg(platform::App& app, engine::PlcState& plc, std::function<engine::LocalTime()> pcClock);

    // In the order the dialog exchanges them: the three lists by index, then the numbers.
    int Month = -1; // month - 1
    int Weekday = -1; // 0 = Sunday
    int Day = -1; // day - 1
    int Year = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;

    void OnAdjust();
    void OnSameAsPc();

private:
    void ShowCpuClock();

    engine::PlcState& plc_;
    std::function<engine::LocalTime()> pcClock_;
};

} // namespace quarel::window
