// How long clipboard operations block (the question whether a tick may exchange, the read, the
// write) while two processes exchange their I/O texts through it under an X server of their
// own: maximum, 99th percentile and median per operation and side. Side a ticks every
// 15.625 ms; side b every 15.625 ms half a period later, or every 109.375 ms on the same grid
// points as side a.

#include <benchmark/benchmark.h>

#include "tools/clipboard-exchange/RunPair.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using clipboardexchange::RunPair;

double Milliseconds(const std::map<std::string, std::string>& figures, const std::string& key)
{
    const auto found = figures.find(key);
    return found == figures.end() ? -1.0 : std::stod(found->second) / 1000.0;
}

void ClipboardExchange(benchmark::State& state)
{
    const long periodB = static_cast<long>(state.range(0));
    const long phaseB = static_cast<long>(state.range(1));
    std::map<std::string, std::string> figures;
    for (auto _ : state) {
        figures = RunPair("--seconds 20 --period-a 15625 --period-b " + std::to_string(periodB)
            + " --phase-b " + std::to_string(phaseB));
    }
    if (figures["exit"] != "0") {
        state.SkipWithError("the exchange did not run");
        return;
    }
    for (const std::string side : { "a", "b" }) {
        for (const std::string op : { "begin", "read", "write" }) {
            for (const std::string figure : { "max", "p99", "median" })
                state.counters[side + "_" + op + "_" + figure + "_ms"]
                    = Milliseconds(figures, side + "." + op + "_" + figure + "_us");
        }
        const double texts = std::stod(figures[side + ".peer_texts"]);
        const double seen = std::stod(figures[side + ".peer_texts_seen"]);
        state.counters[side + "_peer_texts_seen_pct"] = texts > 0 ? 100.0 * seen / texts : 0.0;
    }
}

BENCHMARK(ClipboardExchange)
    ->ArgNames({ "period_b_us", "phase_b_us" })
    ->Args({ 15625, 7812 })
    ->Args({ 109375, 0 })
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
