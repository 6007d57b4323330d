#pragma once
// The text display (kind 13): an output bit (Area 1) and the text it shows (ParamText, at most
// 25 characters).

#include "morvane/dialogs/CBitAddressDlg.h"

namespace morvane::dialogs {

class CTextDisplayDlg : public CBitAddressDlg {
public:
    CTextDisplayDlg(platform::App& app, scene::MorvaneState& state);

    std::string Text;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
