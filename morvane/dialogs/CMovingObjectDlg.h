#pragma once
// The feeder of moving objects (kind 25): the kind of object (Style 0 to 9), the direction it
// leaves in (Orientation), the feeding interval (Speed, from the slider), and the activation
// bit (used: Extra1; Area 0 "I" or 1 "Q", switched by the up-down beside it; Byte1.Bit1).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CMovingObjectDlg : public CPropertyDlg {
public:
    CMovingObjectDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string AreaText;
    int Byte = 0, Bit = 0;
    int Activation = 0;
    int FeedIntervalValue = 50;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int kind_;
    int direction_;
};

} // namespace morvane::dialogs
