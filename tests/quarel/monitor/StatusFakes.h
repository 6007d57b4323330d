#pragma once
// A stand-in for the status table's window: records its boxes and its status line, and may run
// something while a box is open (the window's timer keeps ticking there).

#include "quarel/monitor/core/StatusMessages.h"

#include <functional>
#include <string>
#include <vector>

namespace monitortest {

struct FakeStatusWindow : quarel::monitor::StatusMessages {
    std::vector<std::string> Boxes;
    std::string StatusLine = " ";
    std::function<void()> WhileBoxOpen;

    void ShowStopBox(const std::string& text) override
    {
        Boxes.push_back(text);
        if (WhileBoxOpen)
            WhileBoxOpen();
    }
    void SetStatusLine(const std::string& text) override { StatusLine = text; }
};

} // namespace monitortest
