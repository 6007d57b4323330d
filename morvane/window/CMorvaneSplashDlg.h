#pragma once
// The splash the view's first paint runs once: the splash picture, closed after 5 seconds, by a
// click, by Enter (its invisible default button) or Esc.

#include "morvane/scene/MorvaneState.h"
#include "platform/dialogs/Dialog.h"

namespace platform {
class Image;
}

namespace morvane::window {

class CMorvaneSplashDlg : public platform::Dialog {
public:
    static constexpr int TimerId = 4;
    static constexpr unsigned TimerMilliseconds = 5000;

    CMorvaneSplashDlg(platform::App& app, scene::MorvaneState& state);

    bool OnInitDialog() override;
    void OnPaint(platform::Dc& dc) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnTimer(int id) override;

private:
    scene::MorvaneState& state_;
    const platform::Image* picture_ = nullptr;
};

} // namespace morvane::window
