#pragma once
// The switch (kind 1): its name, its input (area "I", byte, bit) and whether its contact is
// normally open or normally closed (Option 0 or 1).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CToggleSwitchDlg : public CPropertyDlg {
public:
    CToggleSwitchDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string AreaText;
    int Byte = 0;
    int Bit = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void ShowAddress();

    int contact_;
};

} // namespace morvane::dialogs
