#pragma once
// The engine's host in a fuzz target: no window, frozen clocks, every box answered at once,
// and a clipboard that holds whatever text the target gives it.

#include "quarel/engine/PlcHost.h"

#include <optional>
#include <string>

namespace fuzzing {

class QuietPlcHost : public quarel::engine::PlcHost {
public:
    std::optional<std::string> Clipboard;
    int Boxes = 0;

    void SetStatusPane(int, const std::string&) override { }
    void SetToolbarButton(int, bool) override { }
    void InvalidateView(bool) override { }
    quarel::engine::MessageBoxAnswer ShowMessageBox(const quarel::engine::MessageBoxRequest&) override
    {
        ++Boxes;
        return quarel::engine::MessageBoxAnswer::Ok;
    }
    std::optional<int> PotentiometerPosition(int) override { return 128; }
    void SetPotentiometerLabel(int, const std::string&) override { }
    std::int64_t MonotonicMilliseconds() override { return now_ += 16; }
    quarel::engine::LocalTime LocalNow() override { return { 2026, 3, 14, 12, 30, 0, 6 }; }
    bool OpenClipboard() override { return true; }
    void CloseClipboard() override { }
    std::optional<std::string> ReadClipboardText() override { return Clipboard; }
    bool WriteClipboardText(const std::string&) override { return true; }
    void EmptyClipboard() override { }
    void DrawOutputLamp(int, int, bool) override { }
    void DrawPulseTrace(const quarel::engine::PulseTraceEvent&) override { }

private:
    std::int64_t now_ = 0;
};

} // namespace fuzzing
