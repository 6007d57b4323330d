// One tick of a running plant as Morvane runs it: the timer tick, then the paint of the whole
// 1024 x 800 view with the element pass and the workpiece pass. The scene holds 100 elements:
// feeders dropping boxes onto running belts, sensors watching the belts, lamps, displays,
// motors and bar graphs following the outputs.
#include "morvane/scene/ElementType.h"
#include "platform/windows/App.h"
#include "tools/scenerun/SceneBuilder.h"
#include "tools/scenerun/SceneRunner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace T = morvane::scene::ElementType;
using morvane::scene::ElementColumn;

platform::App* TheApp = nullptr;

// Ten lines, each a feeder over a belt with a light barrier, an analog sensor and a limit
// switch at its end, a motor, two lamps, a seven-segment display and a bar graph: 100 elements.
std::string BusyScene()
{
    scenerun::SceneBuilder s;
    for (int line = 0; line < 10; ++line) {
        const int y = 20 + line * 76;
        s.Put(T::Feeder, 20, y, 45, y + 25,
            { { ElementColumn::Option, 0 }, { ElementColumn::Aux1, 1 }, { ElementColumn::Area, 1 },
                { ElementColumn::Byte, 0 }, { ElementColumn::Bit, 4 }, { ElementColumn::Orientation, 3 },
                { ElementColumn::Speed, 12 }, { ElementColumn::Shape, line % 8 },
                { ElementColumn::Variant, line % 8 } });
        s.Put(T::Conveyor, 10, y + 55, 600, y + 70,
            { { ElementColumn::Shape, 1 }, { ElementColumn::Speed, 60 }, { ElementColumn::Orientation, 3 } });
        s.Put(T::SlotSensor, 300, y + 20, 315, y + 35,
            { { ElementColumn::Bit, line % 8 }, { ElementColumn::Aux4, 20 },
                { ElementColumn::Orientation, 3 } });
        s.Put(T::AnalogSensor, 620, y + 30, 640, y + 50,
            { { ElementColumn::Area, 2 }, { ElementColumn::Byte, 2 * line }, { ElementColumn::Aux3, 1 },
                { ElementColumn::Aux4, 100 }, { ElementColumn::Orientation, 1 } });
        s.Put(T::LimitSwitch, 580, y + 35, 598, y + 53,
            { { ElementColumn::Byte, 1 }, { ElementColumn::Bit, line % 8 } });
        s.Put(T::Motor, 660, y, 700, y + 40,
            { { ElementColumn::Shape, 1 }, { ElementColumn::Orientation, 2 } });
        s.Put(T::Lamp, 720, y, 740, y + 20,
            { { ElementColumn::Area, 1 }, { ElementColumn::Bit, 1 }, { ElementColumn::Variant, line % 8 } });
        s.Put(T::Lamp, 750, y, 770, y + 20,
            { { ElementColumn::Area, 1 }, { ElementColumn::Bit, 2 }, { ElementColumn::Shape, 1 } });
        s.Put(T::SevenSegment, 790, y, 850, y + 30,
            { { ElementColumn::Area, 1 }, { ElementColumn::Byte, 1 }, { ElementColumn::Aux1, 1 },
                { ElementColumn::Aux2, 2 } });
        s.Put(T::GraphicDisplay, 880, y, 900, y + 60, { { ElementColumn::Byte, 2 * line } });
    }
    return s.File(3, 50);
}

void PlantTick(benchmark::State& state)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench-plant.sim";
    std::ofstream(path, std::ios::binary) << BusyScene();
    std::ostringstream boxes;
    scenerun::SceneRunner runner(*TheApp, boxes);
    std::string error;
    if (!runner.Start(path.string(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    runner.SetOutputByte(0, 0x17); // belts, feeders, motors and lamps on
    runner.SetOutputByte(1, 0x59);
    for (int address = 0; address < 20; address += 2)
        runner.SetAnalogOutput(address, 1500 * address);
    // Into the steady state: boxes on every belt, some falling off the ends.
    for (int i = 0; i < 300; ++i)
        runner.Tick();
    int workpieces = 0;
    for (int k = 0; k < 100; ++k)
        workpieces += runner.State().Workpieces.IsPresent(k) ? 1 : 0;
    for (auto _ : state) {
        runner.Tick();
        benchmark::DoNotOptimize(runner.Picture().Words().data());
    }
    state.counters["workpieces"] = workpieces;
    std::filesystem::remove(path);
}
BENCHMARK(PlantTick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int appArgc = 1;
    platform::App app(appArgc, argv, "Morvane");
    TheApp = &app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
