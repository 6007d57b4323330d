// Time per executed program line of a 1000-line program of contacts and coils, and the time of
// one tick at the fastest speed setting (385 scans, after a calibration that counted 384 ticks).

#include "quarel/engine/Plc.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace quarel::engine;

class QuietHost : public PlcHost {
public:
    void SetStatusPane(int, const std::string&) override { }
    void SetToolbarButton(int, bool) override { }
    void InvalidateView(bool) override { }
    MessageBoxAnswer ShowMessageBox(const MessageBoxRequest&) override { return MessageBoxAnswer::Ok; }
    std::optional<int> PotentiometerPosition(int) override { return 128; }
    void SetPotentiometerLabel(int, const std::string&) override { }
    std::int64_t MonotonicMilliseconds() override { return 0; }
    LocalTime LocalNow() override { return {}; }
    std::optional<std::string> ReadClipboardText() override { return std::nullopt; }
    bool WriteClipboardText(const std::string&) override { return true; }
    void DrawOutputLamp(int, int, bool) override { }
    void DrawPulseTrace(const PulseTraceEvent&) override { }
};

constexpr int ProgramLines = 1000;

// 100 networks of 10 lines: a header, contacts on inputs, outputs and markers, a branch and coils.
void LoadContactsAndCoils(ProgramText& program)
{
    auto bit = [](const char* area, int n) {
        return std::string(area) + std::to_string(n / 8 % 8) + "." + std::to_string(n % 8);
    };
    int row = 0;
    for (int n = 0; n < ProgramLines / 10; ++n) {
        const std::string lines[] = {
            "NETWORK " + std::to_string(n + 1),
            "LD     " + bit("I", n),
            "A      " + bit("I", n + 3),
            "O      " + bit("M", n + 1),
            "AN     " + bit("M", n + 9),
            "LPS",
            "=      " + bit("Q", n),
            "LPP",
            "ON     " + bit("Q", n + 5),
            n % 2 ? "S      " + bit("M", n) + ", 1" : "=      " + bit("M", n),
        };
        for (const std::string& line : lines)
            program.SetLine(row++, line);
    }
    program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    program.SetLine(row, "***");
}

struct Bench {
    std::unique_ptr<PlcState> State = std::make_unique<PlcState>();
    QuietHost Host;
    Plc Engine { *State, Host };

    Bench()
    {
        State->CpuType = 224;
        Engine.UpdateCpuFamilyLevel();
        LoadContactsAndCoils(State->Program);
        State->ProgramLoadedFlag = 1;
        for (int b = 0; b < 8; ++b)
            State->InputSwitchImage.Explode(b, 0x5A ^ b);
        Engine.Run.GoRun();
    }
};

void PerProgramLine(benchmark::State& state)
{
    Bench bench; // the clock stands: every tick runs one scan of 1000 lines
    for (auto _ : state)
        bench.Engine.OnTimer();
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * ProgramLines,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PerProgramLine);

void TickAtFastestSpeed(benchmark::State& state)
{
    Bench bench;
    bench.State->CalibrationTickCount = 384;
    bench.State->CalibrationWindowClosed = 1;
    bench.State->SimulationSpeed = 2;
    for (auto _ : state)
        bench.Engine.OnTimer();
    state.counters["per_line"]
        = benchmark::Counter(static_cast<double>(state.iterations()) * ProgramLines * 385,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TickAtFastestSpeed)->Unit(benchmark::kMillisecond);

} // namespace
