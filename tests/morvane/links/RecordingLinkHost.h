#pragma once
// A link host that records what the links show.

#include <map>
#include <string>
#include <vector>

#include "morvane/links/LinkHost.h"

namespace morvane::links::testing {

class RecordingLinkHost final : public LinkHost {
public:
    void SetPaneText(int pane, const std::string& text) override
    {
        panes[pane] = text;
        paneHistory.push_back(text);
    }
    void Beep() override { ++beeps; }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ReturnToEditMode() override { ++editModeReturns; }

    std::map<int, std::string> panes;
    std::vector<std::string> paneHistory;
    std::vector<std::string> messages;
    int beeps = 0;
    int editModeReturns = 0;
};

} // namespace morvane::links::testing
