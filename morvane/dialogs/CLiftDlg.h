#pragma once
// The four-floor lift (kind 27): the cabin-up and cabin-down outputs (Byte1.Bit1, Byte2.Bit2),
// the open-door and close-door outputs (Area.Orientation, Extra3.Style), the converter word
// (Variant), the speed (Speed: 1 for the converter, else the slider's value x 10), and the nine
// inputs and three flags packed four bits a number into Extra1, Extra2 and Option (LiftInputs).

#include "morvane/dialogs/CPropertyDlg.h"

#include <array>

namespace morvane::dialogs {

class CLiftDlg : public CPropertyDlg {
public:
    // The address rows, in the order of LiftIds: up, down, open door, close door, door open,
    // door closed, inner sensor, ground, first, second and third floor, doors closed, end position.
    static constexpr int RowCount = 13;

    CLiftDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::array<std::string, RowCount> Areas;
    std::array<int, RowCount> Bytes {};
    std::array<int, RowCount> Bits {};
    std::string WordArea;
    int Word = 0;
    int Converter = 0;
    int DoorsClosedUsed = 0;
    int EndPositionUsed = 0;
    int LiftSpeedValue = 6;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int levelSensors_;
};

} // namespace morvane::dialogs
