// What a scene paint does many times over: stretched transparent pictures, framed
// rectangles, lines, text, and a flood fill of a whole view.
#include "platform/drawing/Dc.h"
#include "platform/windows/App.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace platform;

namespace {

Image Sprite(int w, int h)
{
    Image sprite(w, h);
    Dc dc(sprite);
    dc.SelectBrush(Brush::SolidBrush(Rgb(200, 120, 0)));
    dc.Ellipse(0, 0, w, h);
    return sprite;
}

void StretchTransparent(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const Image sprite = Sprite(64, 64);
    Image view(800, 600, Rgb(0, 0, 128));
    Dc dc(view);
    dc.SetStretchBltMode(state.range(1) ? StretchMode::BlackOnWhite : StretchMode::ColorOnColor);
    for (auto _ : state) {
        dc.StretchBltWhiteTransparent(100, 100, side, side, sprite, 0, 0, 64, 64);
        benchmark::DoNotOptimize(view.Words().data());
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(StretchTransparent)->Args({ 32, 1 })->Args({ 32, 0 })->Args({ 96, 1 })->Args({ 256, 0 });

void BlitCopy(benchmark::State& state)
{
    const Image picture = Sprite(200, 150);
    Image view(800, 600);
    Dc dc(view);
    for (auto _ : state) {
        dc.BitBlt(10, 10, 200, 150, picture, 0, 0, RasterOp::SrcCopy);
        benchmark::DoNotOptimize(view.Words().data());
    }
    state.SetItemsProcessed(state.iterations() * 200 * 150);
}
BENCHMARK(BlitCopy);

void FramedRectangle(benchmark::State& state)
{
    Image view(800, 600);
    Dc dc(view);
    dc.SelectPen({ PenStyle::Solid, static_cast<int>(state.range(0)), Rgb(128, 128, 128) });
    dc.SelectBrush(Brush::SolidBrush(Rgb(200, 200, 200)));
    for (auto _ : state) {
        dc.Rectangle(50, 50, 150, 110);
        benchmark::DoNotOptimize(view.Words().data());
    }
}
BENCHMARK(FramedRectangle)->Arg(1)->Arg(2);

void Lines(benchmark::State& state)
{
    Image view(800, 600);
    Dc dc(view);
    dc.SelectPen({ PenStyle::Solid, static_cast<int>(state.range(0)), Rgb(255, 0, 0) });
    for (auto _ : state) {
        dc.MoveTo(10, 10);
        dc.LineTo(700, 400);
        benchmark::DoNotOptimize(view.Words().data());
    }
}
BENCHMARK(Lines)->Arg(1)->Arg(2);

void Text(benchmark::State& state)
{
    Image view(800, 600);
    Dc dc(view);
    if (state.range(0))
        dc.SelectFont(Font::Create(12, 0, false, "Arial"));
    dc.SetTextAlign(TextAlign::Center | TextAlign::Top);
    for (auto _ : state)
        dc.TextOut(400, 300, "3000 r.p.m.");
}
BENCHMARK(Text)->Arg(0)->Arg(1);

// The ladder painters ask for their font on every paint.
void CreateFont(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Font::Create(12, 0, false, "Arial"));
}
BENCHMARK(CreateFont);

void FloodFillView(benchmark::State& state)
{
    Image view(800, 600);
    Dc dc(view);
    bool red = false;
    for (auto _ : state) {
        dc.SelectBrush(Brush::SolidBrush(red ? White : Rgb(255, 0, 0)));
        dc.ExtFloodFill(400, 300, red ? Rgb(255, 0, 0) : White, FloodFillType::Surface);
        red = !red;
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(FloodFillView);

} // namespace

int main(int argc, char** argv)
{
    // Text needs the toolkit's fonts; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::App app(argc, argv, "bench_dc");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
