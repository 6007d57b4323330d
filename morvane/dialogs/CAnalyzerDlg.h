#pragma once
// The base of the two signal analysers: modeless windows made hidden once and never destroyed,
// whose sweep runs on their own 100 ms timer (shown or not, once they were first shown). Each running
// repaint draws the newest segment of every channel over what is on screen and moves the
// sweep; the plot is erased only at the end of a pass, by "Alaphelyzet" and "Nullázás", and when
// the time base changes while it runs. Esc and the close box hide the window; Enter reads the
// controls back with their checks and hides it when they pass.

#include "morvane/dialogs/AnalyzerSweep.h"
#include "platform/dialogs/Dialog.h"

#include <string>

namespace morvane::dialogs {

class CAnalyzerDlg : public platform::Dialog {
public:
    struct Ids {
        int TimeBase, TimeBaseSpin, Reset, Start, Pause, Clear;
        int Timer;
    };

    std::string TimeBaseText;
    AnalyzerSweep Sweep;

    bool OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnTimer(int id) override;
    void OnPaint(platform::Dc& dc) override;
    void OnVScroll(unsigned code, int position, int controlId) override;

protected:
    CAnalyzerDlg(platform::App& app, platform::DialogTemplate dialogTemplate, const Ids& ids,
        const AnalyzerSweep::Levels& initialY);

    // The channels' first values and up-downs.
    virtual void SetUpChannels() = 0;
    // What stands on the plot whether it runs or not.
    virtual void DrawLegend(platform::Dc& dc) { }
    // Each channel's new segment at the sweep's x, and its value shown.
    virtual void DrawChannels(platform::Dc& dc) = 0;
    // A channel's up-down moved.
    virtual void OnChannelScroll(int controlId, int position) = 0;

    void ExchangeTimeBase(platform::DataExchange& dx);

private:
    void EraseSweep();

    const Ids ids_;
    bool timerStarted_ = false;
};

} // namespace morvane::dialogs
