#pragma once
// The harness's host: frozen clocks, no potentiometers, no clipboard; every message box is
// answered at once and its text kept in order.

#include "quarel/engine/plc/PlcHost.h"

#include <string>
#include <vector>

namespace stlrun {

class HarnessHost : public quarel::engine::PlcHost {
public:
    explicit HarnessHost(quarel::engine::LocalTime localTime)
        : localTime_(localTime)
    {
    }

    const std::vector<std::string>& Boxes() const { return boxes_; }

    // With tracing on, every lamp redraw and pulse-trace step the engine asks for is kept as a
    // line of text, numbered with the scan it happened in.
    void TraceOutputs(bool on) { tracing_ = on; }
    void SetScan(std::int64_t scan) { scan_ = scan; }
    const std::vector<std::string>& Traces() const { return traces_; }

    void SetStatusPane(int, const std::string&) override { }
    void SetToolbarButton(int, bool) override { }
    void InvalidateView(bool) override { }
    quarel::engine::MessageBoxAnswer ShowMessageBox(
        const quarel::engine::MessageBoxRequest& request) override;
    std::optional<int> PotentiometerPosition(int) override { return std::nullopt; }
    void SetPotentiometerLabel(int, const std::string&) override { }
    // The calibration window never closes, so every tick runs exactly one scan.
    std::int64_t MonotonicMilliseconds() override { return 0; }
    quarel::engine::LocalTime LocalNow() override { return localTime_; }
    bool OpenClipboard() override { return false; }
    void CloseClipboard() override { }
    std::optional<std::string> ReadClipboardText() override { return std::nullopt; }
    bool WriteClipboardText(const std::string&) override { return false; }
    void EmptyClipboard() override { }
    void DrawOutputLamp(int byte, int bit, bool on) override;
    void DrawPulseTrace(const quarel::engine::PulseTraceEvent& event) override;

private:
    quarel::engine::LocalTime localTime_;
    std::vector<std::string> boxes_;
    bool tracing_ = false;
    std::int64_t scan_ = 0;
    std::vector<std::string> traces_;
};

} // namespace stlrun
