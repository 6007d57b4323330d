#pragma once
// The potentiometer (kind 17): an analog input word (Byte1, even addresses 0 to 70), its form
// (Option: 0 vertical slide, 1 horizontal slide, 2 knob, 3 number entry), its polarity (Style),
// and its scale: the upper and lower raw limits in Area and Bit1, the values shown at them in
// Extra3 and Extra4, and a unit of two characters in Extra1 and Extra2.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CPotentiometerDlg : public CPropertyDlg {
public:
    CPotentiometerDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string AreaText;
    int Word = 0;
    int UpperRaw = 0;
    int LowerRaw = 0;
    int UpperValue = 0;
    int LowerValue = 0;
    std::string Unit;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int form_;
    int polarity_;
};

} // namespace morvane::dialogs
