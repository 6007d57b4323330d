#pragma once
// The optical slot sensor (kind 8): a sensor with a sensing distance (Extra4, 1 to 1000) and
// no kind (Extra3 written 0).

#include "morvane/dialogs/CSensorDlg.h"

namespace morvane::dialogs {

class CSlotSensorDlg : public CSensorDlg {
public:
    CSlotSensorDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override { ShowSensor(buffer); }
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override { WriteSensor(buffer); }
};

} // namespace morvane::dialogs
