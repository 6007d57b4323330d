#pragma once
// The building (kind 28): which picture of the house (Orientation: 0 section, 1 front, 2 ground
// and first floor, 3 ground floor, 4 second floor).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CBuildingDlg : public CPropertyDlg {
public:
    CBuildingDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int view_;
};

} // namespace morvane::dialogs
