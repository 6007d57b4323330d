#pragma once
// The conveyor belt (kind 20): the right- and left-movement outputs (Byte1.Bit1 and
// Byte2.Bit2, used when Style and Variant are 1; Area 1), the placement and view (Orientation =
// placement + 3 x view: placement 0 horizontal, 1 and 2 slanted at 45 and 135 degrees; view 0
// symbol, 1 and 2 realistic), the speed (Speed, from the slider) and the analog speed control
// (Extra1 on, Extra2 its output word, Option its range).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CConveyorDlg : public CPropertyDlg {
public:
    CConveyorDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string RightArea, LeftArea, WordArea;
    int RightByte = 0, RightBit = 0, LeftByte = 0, LeftBit = 0;
    int RightUsed = 0, LeftUsed = 0, Analog = 0;
    int Word = 0;
    int ConveyorSpeedValue = 50;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int placement_;
    int view_;
    int range_;
};

} // namespace morvane::dialogs
