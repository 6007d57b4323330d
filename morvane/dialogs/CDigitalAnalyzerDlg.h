#pragma once
// The digital signal analyser: up to eight bits of the plant's images against time, like a logic
// analyser. Each channel picks an input bit (area "I", InputBitImage) or an output bit (area
// "Q", OutputBitImage) by byte and bit; its trace lies low at y 50 + 25k and 10 pixels higher
// while the bit is 1.

#include "morvane/dialogs/CAnalyzerDlg.h"
#include "morvane/scene/PlantIo.h"

#include <array>

namespace morvane::dialogs {

class CDigitalAnalyzerDlg : public CAnalyzerDlg {
public:
    static constexpr int TimerId = 2;

    // Makes the window at once, hidden.
    CDigitalAnalyzerDlg(platform::App& app, const scene::PlantIo& io);

    std::array<std::string, 8> Areas;
    std::array<int, 8> Bytes {};
    std::array<int, 8> Bits {};
    std::array<int, 8> Values {};

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void SetUpChannels() override;
    void DrawChannels(platform::Dc& dc) override;
    void OnChannelScroll(int controlId, int position) override;

private:
    const scene::PlantIo& io_;
};

} // namespace morvane::dialogs
