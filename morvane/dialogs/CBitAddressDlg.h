#pragma once
// The base of the dialogs of elements on one input or output bit (switch, push button, LED,
// text display, sound signal): the name and the address row of a fixed area ("I" or "Q"),
// byte and bit with their up-downs.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CBitAddressDlg : public CPropertyDlg {
public:
    struct Ids {
        int Name, Area, Byte, ByteSpin, Bit, BitSpin;
    };

    std::string NameText;
    std::string AreaText;
    int Byte = 0;
    int Bit = 0;

protected:
    // `area` is the code OK writes into Area: 0 for "I", 1 for "Q".
    CBitAddressDlg(platform::App& app, int templateId, scene::MorvaneState& state, const Ids& ids, int area);

    // Bit and byte (0..7), the area (1 character) and the name (`nameLimit` characters, 0 for
    // none).
    void ExchangeAddress(platform::DataExchange& dx, int nameLimit);
    void ShowAddress(const std::string& name, int byte, int bit);
    // Name, Area, Byte1, Bit1.
    void WriteAddress(scene::ElementEditBuffer& buffer);

private:
    const Ids ids_;
    const int area_;
};

} // namespace morvane::dialogs
