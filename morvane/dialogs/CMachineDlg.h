#pragma once
// The motor-driven machines (kind 19, subtype 400): start and stop outputs, a monostable or
// bistable control, and the machine (Orientation: 0 drill, 1 and 2 circular saws, 3 mixer,
// 4 pump, 5 fan, 6 compressor). ParamText stays as the buffer holds it.

#include "morvane/dialogs/CActuatorDlg.h"

namespace morvane::dialogs {

class CMachineDlg : public CActuatorDlg {
public:
    CMachineDlg(platform::App& app, scene::MorvaneState& state);

    void DoDataExchange(platform::DataExchange& dx) override { ExchangeOutputs(dx); }

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int machine_;
};

} // namespace morvane::dialogs
