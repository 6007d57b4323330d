#pragma once
// The filling of a feeder's bottles and barrels, asked after the feeder's own dialog: the fill
// output (Bit2 2 when used; byte PictureIndex, bit Extra2), the filled-detection input (Byte2 1
// when used; byte Extra3, bit Extra4) and the filling speed (Variant, from the slider).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CFillingDlg : public CPropertyDlg {
public:
    CFillingDlg(platform::App& app, scene::MorvaneState& state);

    std::string OutArea, InArea;
    int OutByte = 0, OutBit = 0, InByte = 0, InBit = 0;
    int OutUsed = 0, InUsed = 0;
    int FillingSpeedValue = 50;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();
};

} // namespace morvane::dialogs
