#pragma once
// A canvas that writes every drawing call down as text, and a fixture with a fresh PLC state
// and program for each test.

#include "quarel/engine/EngineFixture.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderPaintContext.h"
#include "quarel/ladder/painters/LadderPainters.h"
#include "quarel/ladder/text/LadderClassifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace laddertest {

using namespace quarel::ladder;
using quarel::engine::PlcState;

class RecordingCanvas : public LadderCanvas {
public:
    std::vector<std::string> Calls;

    void Line(int x1, int y1, int x2, int y2) override { Add("line", x1, y1, x2, y2); }
    void Box(int l, int t, int r, int b) override { Add("box", l, t, r, b); }
    void Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye) override
    {
        Calls.push_back("arc " + Pair(l, t) + "-" + Pair(r, b) + " " + Pair(xs, ys) + "-" + Pair(xe, ye));
    }
    void PowerFlowSquare(int l, int t, int r, int b) override { Add("square", l, t, r, b); }
    void Text(int x, int y, TextAlignment a, std::string_view text, platform::Colour colour) override
    {
        const char* align = a == TextAlignment::Left ? "L" : a == TextAlignment::Centre ? "C" : "R";
        std::string entry = std::string("text ") + align + " " + Pair(x, y);
        if (colour != platform::Black) {
            char hex[16];
            std::snprintf(hex, sizeof hex, " #%06x", static_cast<unsigned>(colour));
            entry += hex;
        }
        Calls.push_back(entry + " " + std::string(text));
    }

    void SmallText(int x, int y, TextAlignment a, std::string_view text) override
    {
        const char* align = a == TextAlignment::Left ? "L" : a == TextAlignment::Centre ? "C" : "R";
        Calls.push_back(std::string("small ") + align + " " + Pair(x, y) + " " + std::string(text));
    }

    bool Has(const std::string& call) const
    {
        return std::find(Calls.begin(), Calls.end(), call) != Calls.end();
    }
    int Count(const std::string& prefix) const
    {
        return static_cast<int>(std::count_if(
            Calls.begin(), Calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The calls that start with the prefix, in order.
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& c : Calls)
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        return out;
    }
    void Clear() { Calls.clear(); }

private:
    static std::string Pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    void Add(const char* kind, int a, int b, int c, int d)
    {
        Calls.push_back(std::string(kind) + " " + Pair(a, b) + "-" + Pair(c, d));
    }
};

// Measures texts about as the window's 12-pixel Arial does: 6 pixels a character by 12, and 5 by
// 10 in the smaller font.
class FontCanvas : public RecordingCanvas {
public:
    LadderTextSize Measure(std::string_view text) const override
    {
        return { 6 * static_cast<int>(text.size()), 12 };
    }
    LadderTextSize MeasureSmall(std::string_view text) const override
    {
        return { 5 * static_cast<int>(text.size()), 10 };
    }
};

// A network as the paint pass drew it: its top and its cells.
struct NetworkShot {
    int Top = 0;
    LadderGrid Grid;
};

// A network or rung as it ended: drawn or refused, and where.
struct RungShot {
    int Top = 0;
    bool Drawn = false;
    LadderRung Rung;
};

// The networks of the layout's shape tables (LadderCircuitTest.cpp), each as its lines are
// written, for the tests that draw every shape the layout knows.
std::vector<std::vector<std::string>> LayoutShapeNetworks();

class LadderTest : public ::testing::Test {
protected:
    std::unique_ptr<PlcState> state = std::make_unique<PlcState>();
    PlcState& s = *state;
    RecordingCanvas canvas;
    LadderGrid grid;
    LadderLayoutValues values;
    std::vector<NetworkShot> networks;
    std::vector<RungShot> rungs;
    int cursorY = 0;
    // Off, every network is drawn whatever its circuit.
    bool checkCircuits = true;

    // Lines as the loader writes them (mnemonic padded to column 7), then the end row; headed,
    // under a "NETWORK 1" heading.
    void Load(std::span<const std::string_view> lines, bool headed = false)
    {
        s.Program.Clear();
        int row = 0;
        if (headed)
            s.Program.SetLine(row++, "NETWORK 1");
        for (std::string_view line : lines)
            s.Program.SetLine(row++, enginetest::Row(line));
        s.Program.SetLine(row, "***");
    }
    void Load(std::initializer_list<std::string_view> lines)
    {
        Load(std::span<const std::string_view>(lines.begin(), lines.size()));
    }

    // Lines written exactly as given.
    void LoadRaw(std::initializer_list<std::string_view> lines)
    {
        s.Program.Clear();
        int row = 0;
        for (std::string_view line : lines)
            s.Program.SetLine(row++, line);
        s.Program.SetLine(row, "***");
    }

    void Paint(bool programStatus = false)
    {
        canvas.Clear();
        networks.clear();
        rungs.clear();
        LadderPaintPass pass(canvas, s, programStatus);
        pass.CheckCircuits = checkCircuits;
        pass.OnNetwork = [this](const LadderRung& rung, bool drawn, int top) {
            rungs.push_back({ top, drawn, rung });
            if (drawn)
                networks.push_back({ top, rung.Grid });
        };
        pass.Run();
        cursorY = pass.CursorY();
        values = pass.Values();
    }

    // A context for calling one painter directly.
    LadderPaintContext Context(bool programStatus) { return { canvas, s, programStatus, grid, values }; }

    // Cell code and line of network n.
    int Code(int n, int column, int row) const { return networks.at(n).Grid.Get(column, row).Code; }
    int LineOf(int n, int column, int row) const { return networks.at(n).Grid.Get(column, row).Line; }
};

} // namespace laddertest
