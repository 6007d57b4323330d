#pragma once
// The BCD thumbwheel switch (kind 5): one row (Extra1 1) of 1 to 4 digits (Extra2), four
// inputs per digit from its first input; one that runs past I7.7 cannot be confirmed.

#include "morvane/dialogs/CMultiBitDlg.h"

namespace morvane::dialogs {

class CBcdSwitchDlg : public CMultiBitDlg {
public:
    CBcdSwitchDlg(platform::App& app, scene::MorvaneState& state);

    int Digits = 1;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    int BitCount() const override;
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
