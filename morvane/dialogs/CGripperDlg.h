#pragma once
// The gripper (kind 19, subtype 300): opening and closing outputs, a monostable or bistable
// valve, the closed sensor (box Option, byte Extra2, bit Extra4) and the open sensor (box
// Extra1, byte Extra3, bit PictureIndex), and electric or pneumatic (Orientation 0, 1).
// ParamText stays as the buffer holds it.

#include "morvane/dialogs/CActuatorDlg.h"

namespace morvane::dialogs {

class CGripperDlg : public CActuatorDlg {
public:
    CGripperDlg(platform::App& app, scene::MorvaneState& state);

    std::string ClosedArea, OpenArea;
    int ClosedUsed = 0, ClosedByte = 0, ClosedBit = 0;
    int OpenUsed = 0, OpenByte = 0, OpenBit = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetSensorUpDowns();

    int kind_;
};

} // namespace morvane::dialogs
