#pragma once
// The LED (kind 11): an output bit (Area 1), its colour (Variant, the push button's codes: 0
// green ... 7 white) and shape (Style 0 round, 1 square); Option is written 0.

#include "morvane/dialogs/CBitAddressDlg.h"

namespace morvane::dialogs {

class CLedDlg : public CBitAddressDlg {
public:
    CLedDlg(platform::App& app, scene::MorvaneState& state);

    void DoDataExchange(platform::DataExchange& dx) override { ExchangeAddress(dx, 15); }

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int colour_;
    int shape_;
};

} // namespace morvane::dialogs
