#pragma once
// The seven-segment display (kind 12, common cathode): 1 to 4 digits (Extra2; Extra1 is 1),
// four outputs a digit from its first output; one that runs past Q7.7 cannot be confirmed.

#include "morvane/dialogs/CMultiBitDlg.h"

namespace morvane::dialogs {

class CSevenSegmentDlg : public CMultiBitDlg {
public:
    CSevenSegmentDlg(platform::App& app, scene::MorvaneState& state);

    int Digits = 1;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    int BitCount() const override;
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
