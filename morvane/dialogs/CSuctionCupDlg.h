#pragma once
// The vacuum suction cup (kind 19, subtype 100): suction and blow-off outputs, a monostable or
// bistable valve, the vacuum sensor (box Option, byte Extra2, bit Extra4) and the view
// (Orientation 0 symbol, 1 realistic). ParamText stays as the buffer holds it.

#include "morvane/dialogs/CActuatorDlg.h"

namespace morvane::dialogs {

class CSuctionCupDlg : public CActuatorDlg {
public:
    CSuctionCupDlg(platform::App& app, scene::MorvaneState& state);

    std::string SensorArea;
    int SensorUsed = 0;
    int SensorByte = 0;
    int SensorBit = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetSensorUpDowns();

    int view_;
};

} // namespace morvane::dialogs
