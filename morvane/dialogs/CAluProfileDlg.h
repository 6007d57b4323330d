#pragma once
// The aluminium profile (kind 19, subtypes 50 to 61: 50 + placement + 2 x surface + 4 x
// stripes), a passive element: its stretch boxes (Extra2, Extra3), "stays visible" (Extra4) and
// "not visible" (Orientation), and an all-zero ParamText.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CAluProfileDlg : public CPropertyDlg {
public:
    CAluProfileDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    int StretchX = 0;
    int StretchY = 0;
    int NotVisible = 0;
    int StaysVisible = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int placement_;
    int surface_;
    int stripes_;
};

} // namespace morvane::dialogs
