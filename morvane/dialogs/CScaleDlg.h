#pragma once
// The base of the dialogs of an analog word shown on a scale: the potentiometer (an analog input
// word) and the graphic display (an analog output word). Both keep the word in Byte1 (even
// addresses, its up-down in steps of 2), the form in Option, the polarity in Style, the upper
// and lower raw limits in Area and Bit1, the values shown at them in Extra3 and Extra4, and a
// unit of two characters as signed code-page codes in Extra1 and Extra2.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CScaleDlg : public CPropertyDlg {
public:
    struct Form {
        int Name, Area, Word, WordSpin;
        Buttons Forms;
        int Unipolar, Bipolar;
        int UpperRaw, LowerRaw, UpperValue, LowerValue, Unit;
        const char* Letters; // "IW" or "QW"
        int WordMax; // 70 or 86
        int NameLimit, AreaLimit; // 0: no limit
        const char* DefaultName;
    };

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
    CScaleDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form);

    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    const Form form_;
    int shape_;
    int polarity_;
};

} // namespace morvane::dialogs
