#pragma once
// The doors, shutters and barriers (kind 21): the open and close outputs (Byte1.Bit1,
// Byte2.Bit2), the closed-position sensor (used: Extra1; byte Orientation, bit Variant) and the
// open-position sensor (used: Extra2; byte Style, bit Option), the speed (Speed) and the kind
// of door (Extra3, 0 to 6). Area is not written.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CDoorDlg : public CPropertyDlg {
public:
    CDoorDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string OpenArea, CloseArea, ClosedArea, OpenedArea;
    int OpenByte = 0, OpenBit = 0, CloseByte = 0, CloseBit = 0;
    int ClosedByte = 0, ClosedBit = 0, OpenedByte = 0, OpenedBit = 0;
    int ClosedUsed = 0, OpenedUsed = 0;
    int DoorSpeedValue = 50;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int kind_;
};

} // namespace morvane::dialogs
