#pragma once
// The liquid control valve (kind 23): its flow (Extra1), its output (Byte1.Bit1), horizontal
// or vertical (Style), whether it shows the flow (Extra2), and its analog output word (used:
// Variant; word Extra3; range Option). Area, Byte2 and Bit2 are not written.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CValveDlg : public CPropertyDlg {
public:
    CValveDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    std::string AreaText, WordArea;
    int Flow = 0;
    int Byte = 0, Bit = 0, Word = 0;
    int FlowShown = 0, Analog = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetUpDowns();

    int placement_;
    int range_;
};

} // namespace morvane::dialogs
