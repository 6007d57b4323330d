// One paint of the ladder window with program status on: every program line classified and laid
// out and every network drawn, as timer 4 asks five times a second. The window keeps the
// circuit check's verdicts while the text is unchanged, so a repaint reads them; the first
// paint after a change of the text checks every network as well.
//
// Programs: N networks of contacts, coils, a timer, moves, arithmetic and a compare; programs
// of about 1,000 and 8,000 lines of either kind, networks under headings or chains typed
// without them (LD, LD, = repeated, each leaving a level on the stack); and the examples.
#include "platform/App.h"
#include "platform/Dc.h"
#include "quarel/ladder/DcLadderCanvas.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/LadderVerdicts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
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

std::unique_ptr<engine::PlcState> Running(std::unique_ptr<engine::PlcState> state)
{
    state->PlcRunFlag = 1;
    state->InputSwitchImage.Set(0, 0, 1);
    return state;
}

constexpr const char* const Network[]
    = { "LD     I0.0", "O      Q0.0", "AN     I0.1", "=      Q0.0", "TON    T37, +50", "LDW>=  T37, +30",
          "MOVW   VW10, VW12", "+I     +5, VW12", "LD     SM0.0", "INCW   VW16", "=      M0.1" };

// Networks of the mix above, stopping before the given number of lines.
std::unique_ptr<engine::PlcState> Networks(int networks, int maxLines = 8190)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    for (int n = 0; n < networks && row + 13 < maxLines; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        for (const char* line : Network)
            state->Program.SetLine(row++, line);
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Chains typed without headings, each leaving its first contact on the stack.
std::unique_ptr<engine::PlcState> Chains(int lines)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    while (row + 3 < lines) {
        state->Program.SetLine(row++, "LD     I0.0");
        state->Program.SetLine(row++, "LD     I0.1");
        state->Program.SetLine(row++, "=      Q0.2");
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::unique_ptr<engine::PlcState> Example(const char* name)
{
    auto state = std::make_unique<engine::PlcState>();
    std::ifstream file(std::string(WB_EXAMPLES) + "/" + name + ".awl");
    std::string line;
    int row = 0;
    while (std::getline(file, line) && row < engine::ProgramText::RowCount - 1) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            state->Program.SetLine(row++, line);
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::unique_ptr<engine::PlcState> Program(int kind, int size)
{
    switch (kind) {
    case 0:
        return Networks(size);
    case 1:
        return Networks(size, size);
    case 2:
        return Chains(size);
    case 3:
        return Example("conveyor");
    case 4:
        return Example("ladder-live");
    default:
        return Example("ladder-tour");
    }
}

void Label(benchmark::State& bench)
{
    static const char* const Kinds[] = { "networks", "lines under headings", "lines without headings",
        "conveyor", "ladder-live", "ladder-tour" };
    bench.SetLabel(Kinds[bench.range(0)]);
}

// A repaint: the verdicts of the unchanged text are read.
void LayoutOnly(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    NullCanvas canvas;
    ladder::LadderVerdicts verdicts;
    for (auto _ : bench)
        ladder::LadderPaintPass(canvas, *plc, true, &verdicts).Run();
    bench.counters["calls"] = static_cast<double>(canvas.Calls) / static_cast<double>(bench.iterations());
    Label(bench);
}

// The first paint after the text changed: every network checked as well.
void LayoutAndCheck(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    NullCanvas canvas;
    for (auto _ : bench)
        ladder::LadderPaintPass(canvas, *plc, true).Run();
    Label(bench);
}

void PaintOnWindowSurface(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    platform::Image surface(900, 700);
    ladder::LadderVerdicts verdicts;
    for (auto _ : bench) {
        platform::Dc dc(surface);
        ladder::DcLadderCanvas canvas(dc, -10, 0);
        ladder::LadderPaintPass(canvas, *plc, true, &verdicts).Run();
    }
    Label(bench);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int networks : { 10, 100, 600 })
        b->Args({ 0, networks });
    for (const int kind : { 1, 2 })
        for (const int lines : { 1000, 8000 })
            b->Args({ kind, lines });
    for (const int example : { 3, 4, 5 })
        b->Args({ example, 0 });
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(LayoutOnly)->Apply(Sizes);
BENCHMARK(LayoutAndCheck)->Apply(Sizes);
BENCHMARK(PaintOnWindowSurface)->Apply(Sizes);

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
