// Time per executed program line of a 1000-line program of contacts and coils, of a mixed
// program (timers, counters, compares, arithmetic, moves, word logic, shifts and a FOR loop), of
// a program with subroutine calls and a timed interrupt and of the first program with a few
// forces held, and the time of one tick at the fastest speed setting (385 scans, after a
// calibration that counted 384 ticks).

#include "quarel/engine/Plc.h"
#include "quarel/engine/testing/QuietPlcHost.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace quarel::engine;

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

// 100 networks of 10 lines, of six kinds in turn, and a FOR loop of ten runs over a network of
// arithmetic and word logic in the middle.
void LoadMixed(ProgramText& program)
{
    auto bit = [](const char* area, int n) {
        return std::string(area) + std::to_string(n / 8 % 8) + "." + std::to_string(n % 8);
    };
    auto number = [](int n) { return std::to_string(n); };
    int row = 0;
    for (int n = 0; n < ProgramLines / 10; ++n) {
        const std::string v = number(100 + 8 * n);
        std::vector<std::string> lines { "NETWORK " + number(n + 1) };
        switch (n % 6) {
        case 0:
            lines.insert(lines.end(),
                { "LD     " + bit("I", n), "TON    T" + number(101 + n) + ", +50",
                    "LD     T" + number(101 + n), "=      " + bit("Q", n), "LD     " + bit("I", n + 1),
                    "TONR   T" + number(5 + n % 20) + ", +20", "LD     T" + number(5 + n % 20),
                    "=      " + bit("M", n) });
            break;
        case 1:
            lines.insert(lines.end(),
                { "LD     " + bit("I", n), "LD     " + bit("I", n + 2), "CTU    C" + number(n) + ", +10",
                    "LD     C" + number(n), "=      " + bit("M", n), "LD     " + bit("I", n + 4),
                    "LD     " + bit("I", n + 5), "CTUD   C" + number(n + 100) + ", VW" + v });
            break;
        case 2:
            lines.insert(lines.end(),
                { "LDW>=  VW" + v + ", +100", "AW<    VW" + v + ", +200", "OB=    VB" + v + ", 7",
                    "=      " + bit("Q", n), "LDD<>  VD" + v + ", VD" + number(104 + 8 * n),
                    "AR>=   VD" + v + ", 1.5", "LDB<=  IB0, 200", "=      " + bit("M", n) });
            break;
        case 3:
            lines.insert(lines.end(),
                { "LD     SM0.0", "+I     +3, VW" + v, "-D     +1, VD" + number(104 + 8 * n),
                    "MUL    +7, VD" + number(104 + 8 * n), "*R     1.001, VD" + number(104 + 8 * n),
                    "INCW   VW" + v, "/I     +3, VW" + v, "DECD   VD" + number(104 + 8 * n) });
            break;
        case 4:
            lines.insert(lines.end(),
                { "LD     SM0.0", "MOVW   VW" + v + ", VW" + number(2000 + 2 * n), "MOVB   IB0, QB1",
                    "MOVD   VD" + v + ", AC1", "MOVR   1.5, VD" + number(104 + 8 * n),
                    "BMB    VB" + v + ", VB3000, 8", "SWAP   VW" + number(2000 + 2 * n),
                    "BMW    VW0, VW3100, 4" });
            break;
        default:
            lines.insert(lines.end(),
                { "LD     SM0.0", "ANDW   16#0FF0, VW" + v, "ORD    VD0, VD" + number(104 + 8 * n),
                    "XORW   VW" + v + ", AC2", "INVW   VW" + number(2000 + 2 * n), "SLW    VW" + v + ", 2",
                    "RRD    VD" + number(104 + 8 * n) + ", 3",
                    "SHRB   " + bit("I", n) + ", " + bit("M", n) + ", 8" });
            break;
        }
        lines.push_back(n % 2 ? "=      " + bit("M", n + 7) : "NOP");
        for (const std::string& line : lines)
            program.SetLine(row++, line);
        if (n == 50) {
            for (const char* line :
                { "NETWORK 500", "LD     SM0.0", "FOR    VW4000, +1, +10", "NETWORK 501", "LD     SM0.0",
                    "+I     +1, VW4002", "INCD   VD4004", "ANDW   16#00FF, VW4002", "NETWORK 502", "NEXT" })
                program.SetLine(row++, line);
        }
    }
    program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    program.SetLine(row, "***");
}

// 60 networks of contacts and coils; every fifth calls a routine with BOOL, INT and BYTE
// parameters, and a timed interrupt enters a short routine every 100 executed lines.
void LoadCallsAndInterrupt(ProgramText& program)
{
    auto bit = [](const char* area, int n) {
        return std::string(area) + std::to_string(n / 8 % 8) + "." + std::to_string(n % 8);
    };
    std::vector<std::string> lines { "ORGANIZATION_BLOCK MAIN:OB1", "TITLE=Calls and an interrupt", "BEGIN",
        "NETWORK 1", "LD     SM0.0", "MOVB   100, SMB34", "ATCH   INT_0, 10", "ENI" };
    for (int n = 0; n < 60; ++n) {
        const std::string v = std::to_string(100 + 2 * n);
        lines.insert(lines.end(),
            { "NETWORK " + std::to_string(n + 2), "LD     " + bit("I", n), "A      " + bit("I", n + 3),
                "O      " + bit("M", n + 1), "AN     " + bit("M", n + 9), "=      " + bit("Q", n) });
        if (n % 5 == 0)
            lines.insert(lines.end(),
                { "LD     SM0.0",
                    "CALL   SBR0, " + bit("I", n) + ", VW" + v + ", MB" + std::to_string(n % 32) });
    }
    lines.insert(lines.end(),
        { "END_ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK SBR_0:SBR0", "TITLE=Scale", "VAR_INPUT", "RUN:BOOL;",
            "LIMIT:INT;", "END_VAR", "VAR_OUTPUT", "LEVEL:BYTE;", "END_VAR", "BEGIN", "NETWORK 1",
            "LD     L0.0", "MOVW   LW1, AC0", "+I     +5, AC0", "MOVB   AC0, LB3", "NETWORK 2", "LDN    L0.0",
            "MOVB   0, LB3", "END_SUBROUTINE_BLOCK", "INTERRUPT_BLOCK INT_0:INT0", "TITLE=Tick", "BEGIN",
            "NETWORK 1", "LD     SM0.0", "INCW   VW0", "END_INTERRUPT_BLOCK" });
    int row = 0;
    for (const std::string& line : lines)
        program.SetLine(row++, line);
    program.SetLine(row, "***");
}

struct Bench {
    std::unique_ptr<PlcState> State = std::make_unique<PlcState>();
    testing::QuietPlcHost Host;
    Plc Engine { *State, Host };

    explicit Bench(void (*load)(ProgramText&) = LoadContactsAndCoils)
    {
        State->CpuType = 224;
        Engine.UpdateCpuFamilyLevel();
        load(State->Program);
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

void PerMixedProgramLine(benchmark::State& state)
{
    Bench bench(LoadMixed);
    bench.Engine.OnTimer();
    const int lines = bench.State->PassLineCount; // the loop's lines counted as they run
    if (bench.State->PlcRunFlag != 1 || lines <= ProgramLines) {
        state.SkipWithError(("the mixed program stopped: " + bench.Host.LastBox).c_str());
        return;
    }
    for (auto _ : state)
        bench.Engine.OnTimer();
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * lines,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PerMixedProgramLine);

void PerLineWithCallsAndAnInterrupt(benchmark::State& state)
{
    Bench bench(LoadCallsAndInterrupt);
    bench.Engine.OnTimer();
    bench.Engine.OnTimer();
    const int lines = bench.State->PassLineCount;
    if (bench.State->PlcRunFlag != 1 || bench.State->Memory.Cell(Area::V, 1) == 0) {
        state.SkipWithError(("the program with calls stopped: " + bench.Host.LastBox).c_str());
        return;
    }
    for (auto _ : state)
        bench.Engine.OnTimer();
    state.counters["lines"] = lines;
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * lines,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PerLineWithCallsAndAnInterrupt);

// The contacts and coils with forces held as a student leaves them: an input and an output
// bit, an output and a marker byte, a variable word, a timer and an analog output.
void PerLineWithForcesHeld(benchmark::State& state)
{
    Bench bench;
    ForceTable& forces = bench.State->Forces;
    forces.SetInputBit(0, 1, ForceTable::ForcedOn);
    forces.SetOutputBit(0, 2, ForceTable::ForcedOff);
    forces.Set(ForcedArea::QB, 1, { 1, 0xF0 });
    forces.Set(ForcedArea::MB, 2, { 1, 0x0F });
    forces.Set(ForcedArea::VB, 100, { 1, 0x12 });
    forces.Set(ForcedArea::VB, 101, { 1, 0x34 });
    forces.Set(ForcedArea::Timer, 5, { 1, 30 });
    forces.Set(ForcedArea::AQW, 0, { 1, 16000 });
    for (auto _ : state)
        bench.Engine.OnTimer();
    state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * ProgramLines,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PerLineWithForcesHeld);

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
