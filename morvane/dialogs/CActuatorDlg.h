#pragma once
// The base of the kind-19 dialogs driven by one or two outputs: the name, the two output rows
// (Byte1.Bit1 and Byte2.Bit2) and the valve. The boxes of the output rows only show which
// outputs the valve uses (a click does not change them): a monostable valve uses the first, the
// others both. OK writes Style 1 for the first box plus 10 for the second, and Area the valve's
// code (kept when no valve is chosen).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CActuatorDlg : public CPropertyDlg {
public:
    std::string NameText;
    std::string Out1Area;
    std::string Out2Area;
    int Out1Byte = 0;
    int Out1Bit = 0;
    int Out2Byte = 0;
    int Out2Bit = 0;
    int Out1Used = 0;
    int Out2Used = 0;

protected:
    // `valves`: the valve radios with their codes (0 monostable, 1 bistable, 2 positioning);
    // none for an element without a valve.
    CActuatorDlg(platform::App& app, int templateId, scene::MorvaneState& state, Buttons valves);

    // The output bytes and bits (0..7), the boxes, the name and the output areas.
    void ExchangeOutputs(platform::DataExchange& dx);
    void ShowOutputs(const scene::ElementEditBuffer& buffer);
    // Q0.0 and Q0.1 with both boxes set.
    void ShowOutputDefaults(const std::string& name);
    void WriteOutputs(scene::ElementEditBuffer& buffer);

    void OnChoice(int choice, int code) override;

    int valve_ = -1;

private:
    void SetOutputUpDowns();
};

} // namespace morvane::dialogs
