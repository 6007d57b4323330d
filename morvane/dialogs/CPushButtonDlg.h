#pragma once
// The push button (kind 2): the switch's name, input and contact, plus its shape (Style 0
// round, 1 square) and its colour (Variant: 0 green, 1 black, 2 blue, 3 light blue, 4 red,
// 5 violet, 6 yellow, 7 white).

#include "morvane/dialogs/CBitAddressDlg.h"

namespace morvane::dialogs {

class CPushButtonDlg : public CBitAddressDlg {
public:
    CPushButtonDlg(platform::App& app, scene::MorvaneState& state);

    void DoDataExchange(platform::DataExchange& dx) override { ExchangeAddress(dx, 15); }

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int contact_;
    int shape_;
    int colour_;
};

} // namespace morvane::dialogs
