// One paint of Morvane's view in edit mode: a 1024 x 800 scene of 100 elements composed as the
// view composes it (the background colour, the scene painter, the element and workpiece passes),
// with every picture already drawn once (cached), as after the first paint.
#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/ScenePasses.h"
#include "platform/windows/App.h"
#include "tools/scenerun/SceneBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using C = morvane::scene::ElementColumn;
namespace Type = morvane::scene::ElementType;

// Puts elements into consecutive slots starting at 0, so the order of the Put calls fixes each
// element's slot. It holds a reference to the state, so it must not outlive it.
struct StateFiller {
    morvane::scene::MorvaneState& state;
    int slot = 0;

    // Every call also writes ParamText, an empty one when no text is given, so a slot never keeps
    // text from an earlier element.
    void Put(int kind, int x1, int y1, int x2, int y2, std::initializer_list<std::pair<C, int>> columns = {},
        const std::string& text = {})
    {
        scenerun::SceneBuilder::PutAt(state.Elements, slot, kind, x1, y1, x2, y2, columns);
        state.Elements.ParamText.Set(slot, text);
        ++slot;
    }
};

// Four sorting lines (a feeder, a belt with its motor, sensors, a pusher with its end sensors,
// lamps and buttons), a tank farm with valves and pipes, a lift with its building, doors and
// captions: a hundred elements, as a large training scene holds.
void BuildScene(morvane::scene::MorvaneState& state)
{
    StateFiller b { state };
    const std::string params = ".  0.  0.  0.1.  0.1.0";
    for (int line = 0; line < 4; ++line) {
        // The lines sit 130 apart, at y = 60, 190, 320 and 450. The lowest line's pusher reaches
        // 450 + 120 = 570, which is the bottom of the outline put round the lines below.
        const int y = 60 + line * 130;
        b.Put(Type::Feeder, 40, y - 40, 70, y - 10,
            { { C::Shape, line % 3 == 0 ? 7 : line }, { C::Variant, 4 } });
        // This parses as 3 + (line % 2) * 3, so even lines get 3 and odd lines get 6.
        b.Put(Type::Conveyor, 30, y, 430, y + 40, { { C::Orientation, 3 + line % 2 * 3 } });
        b.Put(Type::Motor, 432, y - 5, 472, y + 40, { { C::Orientation, 2 } });
        b.Put(Type::ProximitySensor, 150, y - 30, 180, y - 10,
            { { C::Orientation, 3 }, { C::Aux4, 20 }, { C::Variant, 1 } });
        b.Put(Type::SlotSensor, 250, y - 35, 265, y - 15,
            { { C::Orientation, 3 }, { C::Aux4, 50 }, { C::Variant, 1 } });
        b.Put(Type::ColourSensor, 330, y - 30, 350, y - 10,
            { { C::Orientation, 3 }, { C::Aux4, 20 }, { C::Variant, 2 } });
        b.Put(Type::LimitSwitch, 410, y - 30, 430, y - 5, { { C::Orientation, 3 }, { C::Variant, 1 } });
        b.Put(Type::Actuator, 300, y + 50, 340, y + 120,
            { { C::Variant, 13 }, { C::Orientation, 2 }, { C::Option, 1 }, { C::Aux1, 1 } }, params);
        b.Put(Type::Actuator, 480, y, 680, y + 40, { { C::Variant, 32 }, { C::Option, 2 }, { C::Aux1, 2 } },
            params);
        b.Put(Type::Lamp, 700, y, 720, y + 20, { { C::Variant, line } });
        b.Put(Type::Lamp, 725, y, 745, y + 20, { { C::Variant, 4 }, { C::Shape, 1 } });
        b.Put(Type::PushButton, 750, y, 780, y + 30, { { C::Variant, 0 } });
        b.Put(Type::PushButton, 785, y, 815, y + 30, { { C::Variant, 4 } });
        b.Put(Type::ToggleSwitch, 820, y, 850, y + 30);
        // A caption is given with a zero second corner; 15 elements per line make 60.
        b.Put(Type::Caption, 700, y + 40, 0, 0, { { C::Variant, 0x800000 } },
            "Line " + std::to_string(line + 1));
    }
    // 60 so far. The tank farm.
    for (int tank = 0; tank < 3; ++tank) {
        // The tanks stand at x = 870, 920 and 970; the last one ends at 1010, inside the 1024-wide
        // image.
        const int x = 870 + tank * 50;
        // Only the middle tank (tank 1) gets shape 2.
        b.Put(Type::Tank, x, 40, x + 40, 110, { { C::Shape, tank % 2 ? 2 : 0 } }, "0");
        b.Put(Type::Valve, x + 5, 110, x + 35, 150);
        b.Put(Type::Pipe, x + 15, 150, x + 25, 200, { { C::Shape, 1 } });
        b.Put(Type::Pipe, x + 15, 200, x + 35, 220, { { C::Shape, 2 }, { C::Orientation, 3 } });
    }
    // 72. The lift, its building, doors, displays, a selector, a keypad, a thumbwheel.
    b.Put(Type::Building, 860, 240, 1020, 420, { { C::Orientation, 1 } });
    b.Put(Type::Lift, 900, 430, 1010, 790);
    b.Put(Type::Door, 600, 580, 680, 645, { { C::Aux3, 1 }, { C::Aux1, 1 }, { C::Aux2, 1 } });
    b.Put(Type::Door, 700, 580, 780, 645, { { C::Aux3, 6 }, { C::Aux1, 1 } });
    b.Put(Type::SevenSegment, 40, 600, 120, 630, { { C::Aux1, 1 }, { C::Aux2, 4 } });
    b.Put(Type::TextDisplay, 140, 600, 300, 630, {}, "Sorting plant");
    b.Put(Type::SelectorSwitch, 320, 600, 350, 630, { { C::Option, 3 } });
    b.Put(Type::Keypad, 360, 600, 420, 660, { { C::Aux1, 3 }, { C::Aux2, 3 } });
    b.Put(Type::BcdSwitch, 430, 600, 490, 630, { { C::Aux1, 1 }, { C::Aux2, 3 } });
    b.Put(Type::GraphicDisplay, 40, 660, 110, 695, { { C::Option, 2 } });
    b.Put(Type::Potentiometer, 120, 660, 150, 700, { { C::Option, 0 } });
    b.Put(Type::Sound, 160, 660, 190, 690);
    b.Put(Type::AnalogSensor, 200, 660, 240, 700);
    b.Put(Type::Actuator, 250, 660, 310, 720, { { C::Variant, 230 }, { C::Option, 1 }, { C::Aux1, 1 } });
    b.Put(Type::Actuator, 320, 680, 350, 710, { { C::Variant, 100 }, { C::Orientation, 1 } });
    b.Put(Type::Actuator, 360, 680, 390, 730, { { C::Variant, 300 }, { C::Orientation, 1 } });
    b.Put(Type::Actuator, 400, 680, 450, 730, { { C::Variant, 400 }, { C::Orientation, 0 } });
    b.Put(Type::Actuator, 460, 700, 600, 740, { { C::Variant, 26 }, { C::Option, 1 } }, params);
    b.Put(Type::Actuator, 610, 700, 760, 735, { { C::Variant, 52 } });
    b.Put(Type::StorageBin, 780, 700, 830, 750, { { C::Orientation, 1 } });
    // 92. Drawing objects round the groups.
    b.Put(Type::RectangleOutline, 20, 10, 860, 570, { { C::Variant, 0x808080 } });
    b.Put(Type::RectangleOutline, 860, 20, 1020, 230, { { C::Variant, 0x808080 } });
    b.Put(Type::FilledRectangle, 20, 580, 580, 590, { { C::Variant, 0xC0C0C0 } });
    b.Put(Type::Line, 20, 760, 860, 760, { { C::Area, 1 }, { C::Variant, 0x000080 } });
    b.Put(Type::EllipseOutline, 500, 600, 560, 640, { { C::Variant, 0x008000 } });
    b.Put(Type::FilledEllipse, 800, 600, 830, 630, { { C::Variant, 0x00FFFF } });
    b.Put(Type::Caption, 870, 225, 0, 0, { { C::Variant, 0 } }, "Tanks");
    b.Put(Type::Caption, 40, 575, 0, 0, { { C::Variant, 0 } }, "Operator panel");
    state.Elements.ElementCount = 99;
}

// The state, the pictures and the blitter are built once, outside the timed loop; only the lambda
// below is timed.
void PaintOfA100ElementScene(benchmark::State& bench)
{
    morvane::scene::MorvaneState state;
    BuildScene(state);
    const morvane::render::BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    // The pictures are registered before the blitter is made from the catalogue and the registry.
    catalogue.RegisterPictures(registry);
    morvane::render::BitmapBlitter blitter(catalogue, registry);
    const auto paint = [&] {
        // A new image is made for each paint, filled with the background colour, so every paint
        // starts from the same pixels and the allocation is part of the timing.
        platform::Image composed(1024, 800, morvane::scene::BackgroundFill(state.Settings.BackgroundColour));
        platform::Dc dc(composed);
        morvane::simulation::PaintContext context { state, dc, blitter, nullptr };
        // The passes run in this order on one Dc: the scene first, then the elements over it, then
        // the workpieces on top.
        morvane::simulation::DrawScene(context);
        morvane::simulation::SimulateElements(context);
        morvane::simulation::SimulateWorkpieces(context);
        // Keeps the composed pixels observable, so the passes are not optimized away.
        benchmark::DoNotOptimize(composed.Words().data());
    };
    paint(); // every picture drawn once
    // With 1 every paint lays the background tile too, as after an edit.
    const bool tile = bench.range(0) == 1;
    for (auto _ : bench) {
        // The flag is set afresh before each paint, so every timed paint sees the same value
        // whatever the one before left in it.
        state.BackgroundRepaintFlag = tile ? 1 : 0;
        paint();
    }
    // Reported next to the timing, so results stay comparable if the scene changes.
    bench.counters["elements"] = 100;
}
// Registers two runs, without the tile (0) and with it (1), reported in milliseconds.
BENCHMARK(PaintOfA100ElementScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// A main of its own, because the toolkit's App must exist before any benchmark paints.
int main(int argc, char** argv)
{
    // Captions and displays need the toolkit's fonts; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The platform variable is set just above with overwrite 0, so a value already in the
    // environment wins; it must be set before the App is made.
    platform::App app(argc, argv, "bench_scene");
    // Takes the benchmark library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    // Any argument neither the App nor the library took ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
