#pragma once
// The proximity sensor (kind 7): a sensor with a sensing distance (Extra4, 0 to 1000; its
// up-down reaches 100) and a kind (Extra3: 0 inductive, 1 capacitive, 2 ultrasonic).

#include "morvane/dialogs/CSensorDlg.h"

namespace morvane::dialogs {

class CProximitySensorDlg : public CSensorDlg {
public:
    CProximitySensorDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override { ShowSensor(buffer); }
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override { WriteSensor(buffer); }
};

} // namespace morvane::dialogs
