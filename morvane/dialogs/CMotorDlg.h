#pragma once
// The asynchronous motor (kind 18): the right- and left-rotation outputs (Byte1.Bit1,
// Byte2.Bit2; Style 1 for the first used plus 10 for the second; Area 1), the picture with or
// without a frequency converter (Orientation: 0 symbol, 1 symbol with converter, 2 realistic,
// 3 realistic with converter), the converter's word (Variant), its range (Option), the minimum
// and maximum frequency (Extra3, Extra4, 1 to 200) and the rated speed (Speed: 0 3000, 1 1500,
// 2 1000, 3 750, 4 none).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CMotorDlg : public CPropertyDlg {
public:
    CMotorDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string RightArea, LeftArea, WordArea;
    int RightByte = 0, RightBit = 0, LeftByte = 0, LeftBit = 0;
    int RightUsed = 0, LeftUsed = 0, Converter = 0;
    int MaxFrequency = 0, MinFrequency = 0;
    int Word = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int speed_;
    int range_;
    int view_;
};

} // namespace morvane::dialogs
