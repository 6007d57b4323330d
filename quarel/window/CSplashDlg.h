#pragma once
// The splash the first paint shows: the program's picture, closed after 5 seconds or by a
// click. A splash asked for while another is up closes at once.

#include "platform/dialogs/Dialog.h"
#include "platform/drawing/PictureRegistry.h"
#include "quarel/state/QuarelState.h"

namespace quarel::window {

class CSplashDlg : public platform::Dialog {
public:
    static constexpr int CloseTimer = 4;
    static constexpr unsigned ShowMilliseconds = 5000;

    CSplashDlg(platform::App& app, state::QuarelState& quarel, platform::PictureRegistry& pictures);

    bool OnInitDialog() override;
    void OnPaint(platform::Dc& dc) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    // The splash takes no double-clicks: a quick second click is one more button-down.
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    void OnTimer(int id) override;

private:
    void Dismiss();

    state::QuarelState& quarel_;
    platform::PictureRegistry& pictures_;
    const platform::Image* picture_ = nullptr;
};

} // namespace quarel::window
