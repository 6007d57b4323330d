#pragma once
// The picture (kind 14, Variant 1): one picture (FileText), transparent (Option) and stretched
// across (Extra2) and down (Extra3); no PLC address.

#include "morvane/dialogs/CPictureFileDlg.h"

namespace morvane::dialogs {

class CPictureDlg : public CPictureFileDlg {
public:
    CPictureDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string File;
    int Transparent = 0;
    int StretchX = 0;
    int StretchY = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    bool AcceptOk(bool valid) override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
