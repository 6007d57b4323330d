#pragma once
// The text of a caption (a drawing object): at most 50 characters, given back in CaptionText;
// the edit buffer is not written. Opened on a placed caption it shows its text (ParamText).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CCaptionDlg : public CPropertyDlg {
public:
    CCaptionDlg(platform::App& app, scene::MorvaneState& state);

    std::string Text;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override { Text = buffer.ParamText; }
    void ShowDefaults() override { Text.clear(); }
    void WriteBuffer(scene::ElementEditBuffer&) override { State().Edit.CaptionText = Text; }
};

} // namespace morvane::dialogs
