// One scan of a store filled with logic, brackets, timers, counters and compares: the most
// the tick asks of the S5 interpreter (500 instructions).

#include <benchmark/benchmark.h>

#include "morvane/s5/S5Interpreter.h"

namespace {

using namespace morvane::s5;

S5ProgramStore FullStore()
{
    // 20 bytes, 9 instructions: U E32.0, O M1.0, U( , ON Z1, ), SE T1 with L KT 010.1, ZV Z1, = A32.0
    const int block[] = { 0x30, 0x02, 0x10, 0x10, 0xC0, 0x20, 0x88, 0x01, 0xBA, 0x00, 0xBD, 0x01, 0xBF, 0x00,
        0x24, 0x01, 0x6C, 0x01, 0xD8, 0xA0 };
    S5ProgramStore store;
    for (int i = 0; i + 20 <= S5CodeSize; i += 20) {
        for (int k = 0; k < 20; ++k) {
            store.Code[static_cast<std::size_t>(i + k)] = block[k];
        }
    }
    return store;
}

void BM_S5Scan(benchmark::State& state)
{
    auto store = FullStore();
    morvane::scene::BitImage inputs;
    morvane::scene::BitImage outputs;
    int reload = 1;
    int scan = 0;
    for (auto _ : state) {
        inputs.Set(32, 0, (++scan / 7) & 1);
        RunS5Scan(store, reload, inputs, outputs);
        benchmark::DoNotOptimize(outputs.Get(32, 0));
    }
}
BENCHMARK(BM_S5Scan);

} // namespace
