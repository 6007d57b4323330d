// A scene's worth of catalogue pictures, selected by name and drawn stretched and
// white-transparent into an 800 x 600 paint, with every picture already drawn once (cached).
#include "morvane/render/BitmapBlitter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Placed {
    const char* name;
    int x, y, w, h;
};

// About what a training scene holds: a belt with sensors and cylinders, a feeder, tanks and
// pipes, lamps and buttons, a rotary actuator, a lift.
const std::vector<Placed>& Scene()
{
    static const std::vector<Placed> scene = [] {
        // clang-format off
        std::vector<Placed> s {
            { "CINTAII_1", 40, 300, 500, 105 }, { "CINTA_1_ON_4", 40, 300, 500, 105 }, { "OBJ_CAJA_0", 50, 240, 40, 40 },
            { "CILII_C_ABA", 200, 120, 30, 170 }, { "CILII_C_ABA_1", 206, 246, 17, 44 }, { "FINAL_CARRERA1_IZQ", 420, 270, 70, 30 },
            { "DETE1_IZQ", 300, 260, 60, 25 }, { "BARRE2_E_ABA", 360, 200, 25, 60 }, { "BARRE2_R_ABA", 360, 420, 25, 60 },
            { "MOTORII_DER_2", 560, 320, 80, 75 }, { "GIROII_DER_5", 600, 60, 150, 150 }, { "CIL_3_S_HOR", 40, 40, 400, 110 },
            { "CIL_3_S_HOR_CARRO", 76, 40, 160, 110 }, { "DEP_LIQ_6", 650, 420, 60, 77 }, { "Deposito_2", 720, 380, 70, 140 },
            { "VAL_HOR_ACT", 700, 520, 30, 40 }, { "TUBO_HOR_ON", 600, 540, 100, 10 }, { "CODO_1_ON", 580, 520, 20, 20 },
            { "ASCENSOR_2_05", 10, 420, 112, 170 }, { "Taladro_ON", 470, 150, 40, 120 }, { "VENTOSAII_ON", 300, 150, 40, 44 },
            { "OBJ_META_2", 150, 270, 30, 30 }, { "OBJ_PLAS_2", 260, 270, 30, 30 }, { "BOT_ROJ_2", 330, 270, 30, 30 },
        };
        // clang-format on
        for (int i = 0; i < 8; ++i) {
            s.push_back({ "LED_R_VERDE", 140 + 22 * i, 560, 20, 20 });
            s.push_back({ "PUL_R_ROJO", 140 + 22 * i, 580, 20, 20 });
        }
        return s;
    }();
    return scene;
}

void SceneOfStretchedTransparentPictures(benchmark::State& state)
{
    const morvane::render::BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    catalogue.RegisterPictures(registry);
    morvane::render::BitmapBlitter blitter(catalogue, registry);
    platform::Image paint(800, 600, platform::Rgb(192, 192, 192));
    platform::Dc dc(paint);
    for (const Placed& p : Scene()) // the first paint draws every picture once
        blitter.SelectBitmap(p.name);
    long long pixels = 0;
    for (const Placed& p : Scene())
        pixels += static_cast<long long>(p.w) * p.h;
    for (auto _ : state) {
        for (const Placed& p : Scene()) {
            blitter.SelectBitmap(p.name);
            blitter.SetDrawSize(p.w, p.h);
            blitter.DrawBitmapTransparent(dc, p.x, p.y);
        }
        benchmark::DoNotOptimize(paint.Words().data());
    }
    state.counters["pictures"] = static_cast<double>(Scene().size());
    state.counters["pictures/s"] = benchmark::Counter(
        static_cast<double>(Scene().size()) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["pixels/s"]
        = benchmark::Counter(static_cast<double>(pixels) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(SceneOfStretchedTransparentPictures)->Unit(benchmark::kMicrosecond);

void SelectByName(benchmark::State& state)
{
    const morvane::render::BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    catalogue.RegisterPictures(registry);
    morvane::render::BitmapBlitter blitter(catalogue, registry);
    for (const Placed& p : Scene())
        blitter.SelectBitmap(p.name);
    std::size_t i = 0;
    for (auto _ : state) {
        blitter.SelectBitmap(Scene()[i].name);
        benchmark::DoNotOptimize(blitter.Selection());
        i = (i + 1) % Scene().size();
    }
}
BENCHMARK(SelectByName);

} // namespace

BENCHMARK_MAIN();
