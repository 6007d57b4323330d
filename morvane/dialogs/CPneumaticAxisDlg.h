#pragma once
// The pneumatic linear axis (kind 19, subtypes 12, 14, 16, 17, 18 with the carriage at rest at
// its home end and 22, 24, 26, 27, 28 at the opposite end: symbol, closed short, open short,
// closed long and open long view), with a monostable, bistable or positioning valve (Area 0,
// 1, 2) and the middle and analog position sensors.

#include "morvane/dialogs/CStrokeDlg.h"

namespace morvane::dialogs {

class CPneumaticAxisDlg : public CStrokeDlg {
public:
    CPneumaticAxisDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
