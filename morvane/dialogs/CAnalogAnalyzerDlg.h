#pragma once
// The analog signal analyser: up to eight analog words against time, each in its own colour
// (black, blue, red, yellow, green, magenta, cyan, white). Each channel picks an analog input
// word (area "IW", AnalogInputWords) or output word ("QW", AnalogOutputWords) by its even byte
// address and shows it as a signed number; the plot runs from the most negative word at the
// bottom to the largest at the top, 0 in the middle.

#include "morvane/dialogs/CAnalyzerDlg.h"
#include "morvane/scene/PlantIo.h"

#include <array>

namespace morvane::dialogs {

class CAnalogAnalyzerDlg : public CAnalyzerDlg {
public:
    static constexpr int TimerId = 3;

    // Makes the window at once, hidden.
    CAnalogAnalyzerDlg(platform::App& app, const scene::PlantIo& io);

    std::array<std::string, 8> Areas;
    std::array<int, 8> Words {};
    std::array<int, 8> Values {};

    void DoDataExchange(platform::DataExchange& dx) override;

    static platform::Colour ChannelColour(int channel);

protected:
    void SetUpChannels() override;
    void DrawLegend(platform::Dc& dc) override;
    void DrawChannels(platform::Dc& dc) override;
    void OnChannelScroll(int controlId, int position) override;

private:
    const scene::PlantIo& io_;
};

} // namespace morvane::dialogs
