#pragma once
// A small scene written as a .sim file and run by the headless runner, tick by tick, as
// scenerun runs it: Open, Simulation, RUN, then per tick the PLC's outputs, the timer tick and
// one paint. Elements take the slots in the order they are put.

#include "PaintFixture.h"
#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SceneFile.h"
#include "platform/testing/ManualClock.h"
#include "platform/windows/App.h"
#include "tools/scenerun/RunnerArguments.h"
#include "tools/scenerun/SceneBuilder.h"
#include "tools/scenerun/SceneRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace planttest {

using morvane::scene::ElementColumn;
using morvane::scene::ElementType::Actuator;
using Columns = scenerun::SceneBuilder::Columns;

class PlantFixture : public ::testing::Test {
protected:
    platform::testing::ManualClock clock;
    platform::App app { "Morvane", clock };
    std::ostringstream boxes;
    scenerun::SceneBuilder sketch;
    morvane::scene::ElementTable& scene = sketch.Table;
    int backgroundColour = 1;
    std::unique_ptr<scenerun::SceneRunner> runner;
    std::filesystem::path folder = MakeFolder();

    ~PlantFixture() override
    {
        runner.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static std::filesystem::path MakeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "plant-test-XXXXXX").string();
        return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }

    // A live element of `kind` in the next slot over the rectangle, with the columns given;
    // returns its slot.
    int Put(int kind, int x1, int y1, int x2, int y2, Columns columns = {})
    {
        return sketch.Put(kind, x1, y1, x2, y2, columns);
    }
    void Text(int slot, ElementColumn column, const std::string& text) { scene.SetText(column, slot, text); }
    // Starts over with an empty scene, for the next case of a table.
    void NewScene()
    {
        runner.reset();
        sketch.Clear();
    }

    // Writes the scene, opens it and enters Simulation and RUN.
    void Start()
    {
        const std::string path = (folder / "scene.sim").string();
        std::ofstream(path, std::ios::binary) << sketch.File(backgroundColour, 50);
        runner = std::make_unique<scenerun::SceneRunner>(app, boxes);
        std::string error;
        ASSERT_TRUE(runner->Start(path, error)) << error;
    }

    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            runner->Tick();
    }

    // The slot's Counter after each of `ticks` ticks.
    std::vector<int> Counters(int slot, int ticks)
    {
        std::vector<int> seen;
        for (int i = 0; i < ticks; ++i) {
            Tick();
            seen.push_back(Counter(slot));
        }
        return seen;
    }

    morvane::scene::MorvaneState& State() { return runner->State(); }
    morvane::scene::ElementTable& Elements() { return runner->State().Elements; }
    morvane::scene::WorkpieceTable& Workpieces() { return runner->State().Workpieces; }

    int Column(int slot, ElementColumn column) { return Elements().Get(column, slot); }
    int Counter(int slot) { return Elements().Counter.Get(slot); }
    int In(int byte, int bit) { return State().Io.InputBitImage.Get(byte, bit); }
    void SetIn(int byte, int bit, int value) { State().Io.InputBitImage.Set(byte, bit, value); }
    int Word(int address) { return State().Io.AnalogInputWords.Get(address); }

    // What the PLC sends from the next tick on.
    void Q(int byte, int bit, int value)
    {
        const int old = runner->OutputByte(byte);
        runner->SetOutputByte(byte, value ? old | (1 << bit) : old & ~(1 << bit));
    }
    void Aqw(int address, int value) { runner->SetAnalogOutput(address, value & 0xFFFF); }
    // Per tick the PLC sends Q0.0 and Q0.1 as the pair says; `read` is taken after each tick.
    std::vector<int> Drive(const std::vector<std::pair<int, int>>& q0q1, const std::function<int()>& read)
    {
        std::vector<int> seen;
        for (const auto& [q0, q1] : q0q1) {
            Q(0, 0, q0);
            Q(0, 1, q1);
            Tick();
            seen.push_back(read());
        }
        return seen;
    }

    // A workpiece put straight into entry k.
    void Workpiece(int k, int kind, int x1, int y1, int x2, int y2, int colour = 0)
    {
        morvane::scene::WorkpieceTable& w = Workpieces();
        w.WpKind.Set(k, kind);
        w.WpX1.Set(k, x1);
        w.WpY1.Set(k, y1);
        w.WpX2.Set(k, x2);
        w.WpY2.Set(k, y2);
        w.WpColour.Set(k, colour);
        w.SetCarrier(k, morvane::scene::WorkpieceTable::NoCarrier);
    }
    bool Present(int k) { return Workpieces().IsPresent(k); }

    // What the next tick's paint draws.
    painttest::Blits TickDrawing()
    {
        painttest::Blits drawn;
        runner->Record(&drawn);
        Tick();
        runner->Record(nullptr);
        return drawn;
    }
    // The names drawn with their top-left corner at (x, y), in order.
    static std::vector<std::string> NamesAt(const painttest::Blits& drawn, int x, int y)
    {
        std::vector<std::string> names;
        for (const morvane::render::BlitRecord& r : drawn)
            if (r.X == x && r.Y == y)
                names.push_back(r.Name);
        return names;
    }
    int WpX1(int k) { return Workpieces().WpX1.Get(k); }
    int WpY1(int k) { return Workpieces().WpY1.Get(k); }
    int WpY2(int k) { return Workpieces().WpY2.Get(k); }
};

} // namespace planttest
