#pragma once
// The tank (kind 22): its capacity (FileText, as a decimal text, 0 to 10000), its content and
// picture (Style: 0 liquid and 1 solid in the old views, 2 liquid, 3 solid), the level shown
// (PictureIndex), the maximum, middle and minimum level sensors (used: Variant, Speed, Option;
// at Byte1.Bit1, Byte2.Bit2 and Extra1.Extra2) and the analog level sensor (used: Area; word
// Extra3; range ParamText "0" or "1").

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CTankDlg : public CPropertyDlg {
public:
    CTankDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string MaxArea, MidArea, MinArea, AnalogArea;
    int Capacity = 0;
    int MaxByte = 0, MaxBit = 0, MidByte = 0, MidBit = 0, MinByte = 0, MinBit = 0, Word = 0;
    int MaxUsed = 0, MidUsed = 0, MinUsed = 0, AnalogUsed = 0, Visual = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int content_;
    int range_;
};

} // namespace morvane::dialogs
