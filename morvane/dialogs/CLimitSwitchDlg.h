#pragma once
// The roller limit switch (kind 6): a sensor without sensing distance or kind (Extra3 and
// Extra4 are written 0).

#include "morvane/dialogs/CSensorDlg.h"

namespace morvane::dialogs {

class CLimitSwitchDlg : public CSensorDlg {
public:
    CLimitSwitchDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override { ShowSensor(buffer); }
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override { WriteSensor(buffer); }
};

} // namespace morvane::dialogs
