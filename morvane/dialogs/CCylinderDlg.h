#pragma once
// The pneumatic cylinder (kind 19, subtypes 11, 13, 15 at rest retracted and 21, 23, 25 at rest
// extended: symbol, cylinder and square view), with a monostable or bistable valve (Area 0, 1)
// and the middle and analog position sensors. OK stops at the first refused field.

#include "morvane/dialogs/CStrokeDlg.h"

namespace morvane::dialogs {

class CCylinderDlg : public CStrokeDlg {
public:
    CCylinderDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    bool AcceptOk(bool valid) override { return valid; }
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;
};

} // namespace morvane::dialogs
