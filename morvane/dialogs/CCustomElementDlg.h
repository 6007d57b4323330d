#pragma once
// The custom element (kind 14, Variant 0): an input or output bit (Area 0 "I", 1 "Q", switched
// by the up-down beside it) and two pictures, shown while the bit is 0 (FileText) and 1
// (ExtraText), transparent (Option) and stretched across (Extra2) and down (Extra3).

#include "morvane/dialogs/CPictureFileDlg.h"

namespace morvane::dialogs {

class CCustomElementDlg : public CPictureFileDlg {
public:
    CCustomElementDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string AreaText;
    int Byte = 0;
    int Bit = 0;
    std::string File0;
    std::string File1;
    int Transparent = 0;
    int StretchX = 0;
    int StretchY = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    bool AcceptOk(bool valid) override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns(int areaPosition);
};

} // namespace morvane::dialogs
