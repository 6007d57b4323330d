#pragma once
// The sound signal (kind 15): an output bit (Area 1), the sound (Style: 0 bell, 1 siren, 2 horn,
// 3 buzzer, 4 a sound file of the user's) and the name of that file (FileText, typed).
// ParamText is written empty.

#include "morvane/dialogs/CBitAddressDlg.h"

namespace morvane::dialogs {

class CSoundDlg : public CBitAddressDlg {
public:
    CSoundDlg(platform::App& app, scene::MorvaneState& state);

    std::string File;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int sound_;
};

} // namespace morvane::dialogs
