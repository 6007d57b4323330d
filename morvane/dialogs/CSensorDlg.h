#pragma once
// The base of the sensor dialogs (kinds 6 to 10): name, the input (a bit, or an analog input
// word for the analog sensor), the contact (Option 0 NO, 1 NC), the side it senses on
// (Orientation 0 right, 1 left, 2 above, 3 below), the view (Variant), and where the sensor has
// them its sensing distance (Extra4) and its kind (Extra3). A stored code without a button
// leaves that choice empty, and OK then keeps the field.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CSensorDlg : public CPropertyDlg {
public:
    struct Form {
        int Name, Area, Byte, ByteSpin;
        int Bit = 0, BitSpin = 0; // none: an analog word
        int No = 0, Nc = 0; // none: no contact
        int Sides[4];
        Buttons Views {};
        int Distance = 0, DistanceSpin = 0; // none: no distance
        int DistanceMin = 0, DistanceMax = 0, DistanceSpinMax = 0;
        Buttons Kinds {}; // none: no kind
        int NameLimit = 0, AreaLimit = 0; // 0: no limit
    };

    std::string NameText;
    std::string AreaText;
    int Byte = 0; // or the analog word
    int Bit = 0;
    int Distance = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    CSensorDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form);

    void ShowSensor(const scene::ElementEditBuffer& buffer);
    void ShowSensorDefaults(const std::string& name, int view, int distance);
    // Name, Area, Byte1, Bit1, Option, Orientation, Variant and, where the sensor has them,
    // Extra3 and Extra4.
    void WriteSensor(scene::ElementEditBuffer& buffer);

private:
    bool IsAnalog() const { return form_.Bit == 0; }
    void SetAddressUpDowns();

    const Form form_;
    int contact_ = -1;
    int side_;
    int view_;
    int kind_ = -1;
};

} // namespace morvane::dialogs
