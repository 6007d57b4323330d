#pragma once
// The pneumatic rotary actuator (kind 19, subtypes 210 and 220 in the symbol view, 230 and 240
// in the realistic one, at rest in the home or the opposite position), with a monostable,
// bistable or positioning valve, the two end sensors, and its turning radius (0.5 to 5.0) in
// FileText printed as "%f". Its ParamText holds only the speed back.

#include "morvane/dialogs/CStrokeDlg.h"

namespace morvane::dialogs {

class CRotaryActuatorDlg : public CStrokeDlg {
public:
    CRotaryActuatorDlg(platform::App& app, scene::MorvaneState& state);

    double Radius = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

// The radius as FileText holds it ("%f": six decimals, a point whatever the locale), and back
// (the leading decimal number of the text; 0 for none).
std::string RadiusText(double radius);
double RadiusOf(std::string_view text);

} // namespace morvane::dialogs
