#pragma once
// The reflective colour sensor (kind 9): a sensor with a sensing distance (Extra4, 0 to 1000),
// three views (Variant 0 symbol, 1 square, 2 round) and the colour it detects (Style: 0 when
// colour detection is off, else 1 blue, 2 green, 3 light blue, 4 red, 5 violet, 6 yellow,
// 7 white, 8 black).

#include "morvane/dialogs/CSensorDlg.h"

namespace morvane::dialogs {

class CColorSensorDlg : public CSensorDlg {
public:
    CColorSensorDlg(platform::App& app, scene::MorvaneState& state);

    int Detect = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int colour_;
};

} // namespace morvane::dialogs
