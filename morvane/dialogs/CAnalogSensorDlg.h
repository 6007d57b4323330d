#pragma once
// The analog distance sensor (kind 10): an analog input word (Area 2, Byte1 0 to 70, even),
// a sensing range (Extra4, 1 to 1000; its up-down reaches 100), a kind (Extra3: 0 inductive,
// 1 capacitive, 2 magnetic, 3 ultrasonic) and the polarity (Style 0 unipolar, 1 bipolar).

#include "morvane/dialogs/CSensorDlg.h"

namespace morvane::dialogs {

class CAnalogSensorDlg : public CSensorDlg {
public:
    CAnalogSensorDlg(platform::App& app, scene::MorvaneState& state);

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int polarity_;
};

} // namespace morvane::dialogs
