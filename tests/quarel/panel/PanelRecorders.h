#pragma once
// What the panel's painter drew and which child windows it made, for tests: a canvas that
// records every call and a set of controls kept by id, beside the engine's quiet host.

#include "quarel/engine/Plc.h"
#include "quarel/engine/testing/QuietPlcHost.h"
#include "quarel/panel/PanelCanvas.h"
#include "quarel/panel/PanelControls.h"
#include "quarel/panel/PanelPainter.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace panelcoretest {

using namespace quarel::panel;
using namespace quarel::state;
using namespace quarel::cpu;

struct DrawCall {
    enum class Kind { Picture, Box, Frame, Text };
    Kind What;
    std::string Name; // the picture's name or the text
    int X;
    int Y;
    int Right = 0;
    int Bottom = 0;
};

class RecordingCanvas : public PanelCanvas {
public:
    std::vector<DrawCall> Calls;

    void Picture(std::string_view name, int x, int y) override
    {
        Calls.push_back({ DrawCall::Kind::Picture, std::string(name), x, y });
    }
    void Box(int l, int t, int r, int b) override
    {
        Calls.push_back({ DrawCall::Kind::Box, {}, l, t, r, b });
    }
    void Frame(int l, int t, int r, int b) override
    {
        Calls.push_back({ DrawCall::Kind::Frame, {}, l, t, r, b });
    }
    void Text(int x, int y, std::string_view text) override
    {
        Calls.push_back({ DrawCall::Kind::Text, std::string(text), x, y });
    }

    // Every call of a kind (and of a name, when given), in order.
    std::vector<DrawCall> Of(DrawCall::Kind kind, const std::string& name = {}) const
    {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Calls)
            if (c.What == kind && (name.empty() || c.Name == name))
                out.push_back(c);
        return out;
    }
    bool HasPicture(const std::string& name, int x, int y) const
    {
        return std::any_of(Calls.begin(), Calls.end(), [&](const DrawCall& c) {
            return c.What == DrawCall::Kind::Picture && c.Name == name && c.X == x && c.Y == y;
        });
    }
    bool HasText(const std::string& text, int x, int y) const
    {
        return std::any_of(Calls.begin(), Calls.end(), [&](const DrawCall& c) {
            return c.What == DrawCall::Kind::Text && c.Name == text && c.X == x && c.Y == y;
        });
    }
    // The texts drawn, in order, that begin with `prefix`.
    std::vector<std::string> Texts(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const DrawCall& c : Calls)
            if (c.What == DrawCall::Kind::Text && c.Name.rfind(prefix, 0) == 0)
                out.push_back(c.Name);
        return out;
    }
};

class RecordingControls : public PanelControls {
public:
    struct Control {
        PanelControlKind Kind;
        PanelRect Rect;
        int Min = 0;
        int Max = 0;
        int Position = 0;
        std::string Text;
    };
    std::map<int, Control> Live;
    int Created = 0;

    void Create(PanelControlKind kind, int id, const PanelRect& rect, std::string_view text) override
    {
        Live[id] = { kind, rect, 0, 0, 0, std::string(text) };
        ++Created;
    }
    void Destroy(int id) override { Live.erase(id); }
    void SetRange(int id, int min, int max) override
    {
        if (Live.count(id)) {
            Live[id].Min = min;
            Live[id].Max = max;
        }
    }
    void SetPos(int id, int position) override
    {
        if (Live.count(id))
            Live[id].Position = position;
    }
    int GetPos(int id) const override { return Live.count(id) ? Live.at(id).Position : 0; }
    void SetText(int id, std::string_view text) override
    {
        if (Live.count(id))
            Live[id].Text = std::string(text);
    }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& [id, c] : Live)
            ids.push_back(id);
        return ids;
    }
    std::vector<int> IdsIn(int first, int last) const
    {
        std::vector<int> ids;
        for (const auto& [id, c] : Live)
            if (id >= first && id <= last)
                ids.push_back(id);
        return ids;
    }
};

// A CPU with modules in its slots, painted as the view's first paint does.
struct Station {
    quarel::engine::PlcState plc;
    QuarelState quarel;
    quarel::engine::testing::QuietPlcHost host;
    quarel::engine::Plc engine { plc, host };
    RecordingCanvas canvas;
    RecordingControls controls;

    Station(int cpu, std::vector<int> slots = {})
    {
        // No potentiometer and no clipboard.
        host.Potentiometers = {};
        host.ClipboardOpens = false;
        plc.CpuType = cpu;
        quarel.PreviousCpuType = cpu;
        for (std::size_t k = 0; k < slots.size(); ++k)
            quarel.ModuleSlots.Set(static_cast<int>(k), slots[k]);
        quarel.PanelRebuildFlag = 1;
        plc.FullRepaintFlag = 1;
    }

    // One paint; the canvas keeps only what this paint drew.
    void Paint()
    {
        canvas.Calls.clear();
        PanelPainter(engine, quarel, canvas, controls).Paint();
    }
};

} // namespace panelcoretest
