#pragma once
// The selector switch (kind 3): one input per position (Option, 1 to 4) from its first input.
// A selector that runs past I7.7 is accepted after the warning.

#include "morvane/dialogs/CMultiBitDlg.h"

namespace morvane::dialogs {

class CSelectorSwitchDlg : public CMultiBitDlg {
public:
    CSelectorSwitchDlg(platform::App& app, scene::MorvaneState& state);

    int Positions = 1;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    int BitCount() const override;
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
