#pragma once
// The engine's host where nobody watches (fuzz targets, benchmarks, tests of the parts around
// the engine): no window, every box answered with OK and counted, potentiometers and local
// time as set, a clock that moves by a set step at each reading, and a clipboard that holds
// whatever text the caller gives it.

#include "quarel/engine/plc/PlcHost.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quarel::engine::testing {

class QuietPlcHost : public PlcHost {
public:
    // What the host answers; each may change between scans.
    std::array<std::optional<int>, 2> Potentiometers { 128, 128 };
    std::int64_t ClockStep = 0; // milliseconds the clock moves at each reading
    LocalTime Now {};
    bool ClipboardOpens = true; // and takes what is written (which it does not keep)
    std::optional<std::string> Clipboard;

    // The boxes the engine showed.
    int Boxes = 0;
    std::string LastBox;

    void SetStatusPane(int, const std::string&) override { }
    void SetToolbarButton(int, bool) override { }
    void InvalidateView(bool) override { }
    MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) override
    {
        ++Boxes;
        LastBox = request.Text;
        return MessageBoxAnswer::Ok;
    }
    std::optional<int> PotentiometerPosition(int index) override
    {
        return index >= 0 && index < 2 ? Potentiometers[static_cast<std::size_t>(index)] : std::nullopt;
    }
    void SetPotentiometerLabel(int, const std::string&) override { }
    std::int64_t MonotonicMilliseconds() override { return now_ += ClockStep; }
    LocalTime LocalNow() override { return Now; }
    bool OpenClipboard() override { return ClipboardOpens; }
    void CloseClipboard() override { }
    std::optional<std::string> ReadClipboardText() override { return Clipboard; }
    bool WriteClipboardText(const std::string&) override { return ClipboardOpens; }
    void EmptyClipboard() override { }
    void DrawOutputLamp(int, int, bool) override { }
    void DrawPulseTrace(const PulseTraceEvent&) override { }

private:
    std::int64_t now_ = 0;
};

} // namespace quarel::engine::testing
