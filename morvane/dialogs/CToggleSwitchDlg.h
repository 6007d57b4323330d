#pragma once
// The switch (kind 1): its name, its input (area "I", byte, bit) and whether its contact is
// normally open or normally closed (Option 0 or 1).

#include "morvane/dialogs/CBitAddressDlg.h"

namespace morvane::dialogs {

class CToggleSwitchDlg : public CBitAddressDlg {
public:
    CToggleSwitchDlg(platform::App& app, scene::MorvaneState& state);

    void DoDataExchange(platform::DataExchange& dx) override { ExchangeAddress(dx, 15); }

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int contact_;
};

} // namespace morvane::dialogs
