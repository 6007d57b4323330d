// One paint of the ladder window with program status on: every program line classified and laid
// out and every network drawn, as timer 4 asks five times a second. Programs of N networks of
// contacts, coils, a timer, moves, arithmetic and a compare; the rest of the 8192 rows empty.
#include "platform/App.h"
#include "platform/Dc.h"
#include "quarel/ladder/DcLadderCanvas.h"
#include "quarel/ladder/LadderPaintPass.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

using namespace quarel;

namespace {

class NullCanvas : public ladder::LadderCanvas {
public:
    long long Calls = 0;
    void Line(int, int, int, int) override { ++Calls; }
    void Box(int, int, int, int) override { ++Calls; }
    void Text(int, int, ladder::TextAlignment, std::string_view, platform::Colour) override { ++Calls; }
    void Arc(int, int, int, int, int, int, int, int) override { ++Calls; }
    void PowerFlowSquare(int, int, int, int) override { ++Calls; }
};

std::unique_ptr<engine::PlcState> Program(int networks)
{
    static const char* const Network[]
        = { "LD     I0.0", "O      Q0.0", "AN     I0.1", "=      Q0.0", "TON    T37, +50", "LDW>=  T37, +30",
              "MOVW   VW10, VW12", "+I     +5, VW12", "LD     SM0.0", "INCW   VW16", "=      M0.1" };
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    for (int n = 0; n < networks; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        for (const char* line : Network)
            state->Program.SetLine(row++, line);
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    state->PlcRunFlag = 1;
    state->InputSwitchImage.Set(0, 0, 1);
    return state;
}

void LayoutOnly(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)));
    NullCanvas canvas;
    for (auto _ : bench)
        ladder::LadderPaintPass(canvas, *plc, true).Run();
    bench.counters["calls"] = static_cast<double>(canvas.Calls) / static_cast<double>(bench.iterations());
}
BENCHMARK(LayoutOnly)->Arg(10)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond);

void PaintOnWindowSurface(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)));
    platform::Image surface(900, 700);
    for (auto _ : bench) {
        platform::Dc dc(surface);
        ladder::DcLadderCanvas canvas(dc, -10, 0);
        ladder::LadderPaintPass(canvas, *plc, true).Run();
    }
}
BENCHMARK(PaintOnWindowSurface)->Arg(10)->Arg(100)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Text needs the toolkit's fonts; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::App app(argc, argv, "bench_ladder");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
