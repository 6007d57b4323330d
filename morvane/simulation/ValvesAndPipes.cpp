// Kinds 23 and 24 in RUN. A valve opens from its output, its analog word or the user's click;
// open and vertical, it fills the liquid tank under it when fed and drains the one above it. A
// pipe takes the flow of the valves and earlier pipes that touch it and passes it on to later
// pipes and into the liquid tank it ends in. Connections are found by exact edges.
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <cmath>

namespace morvane::simulation {

namespace {

using scene::ElementType::Pipe;
using scene::ElementType::Tank;
using scene::ElementType::Valve;

bool IsLiquidTank(const scene::ElementTable& elements, int slot)
{
    const int style = elements.Shape.Get(slot);
    return elements.IsLive(slot) && elements.Type.Get(slot) == Tank && (style == 0 || style == 2);
}

bool OpenForPipes(const scene::MorvaneState& state, int valve)
{
    const scene::ElementTable& elements = state.Elements;
    return state.Io.OutputBitImage.Get(elements.Byte.Get(valve), elements.Bit.Get(valve)) == 1
        || elements.Aux4.Get(valve) >= 1 || elements.Speed.Get(valve) == 1;
}

bool Fed(const scene::ElementTable& elements, int valve)
{
    return elements.Aux2.Get(valve) == 1 || elements.Counter.Get(valve) >= 1;
}

void AddToLevel(scene::ElementTable& elements, int tank, int amount)
{
    const long long level = static_cast<long long>(elements.Counter.Get(tank)) + amount;
    elements.Counter.Set(tank, static_cast<int>(std::clamp<long long>(level, 0, 10000)));
}

// Whether valve v and pipe p (shape and corner of p given) meet, by the rows of the valve table.
// Each matching row counts, so the caller applies the valve once per row.
int ValveRows(const SlotRect& v, bool vertical, const SlotRect& p, int shape, int corner)
{
    int rows = 0;
    const auto row = [&](bool holds) { rows += holds ? 1 : 0; };
    if (!vertical && shape == 0) {
        row(v.X2 == p.X1 && v.Y2 - 10 == p.Y2);
        row(v.X1 == p.X2 && v.Y2 - 10 == p.Y2);
    }
    if (vertical && shape == 1) {
        row(v.X2 - 10 == p.X2 && v.Y1 == p.Y2);
        row(v.X2 - 10 == p.X2 && v.Y2 == p.Y1);
    }
    if (shape == 2 && !vertical) {
        switch (corner) {
        case 0:
            row(v.X1 == p.X2 && v.Y2 - 10 == p.Y2);
            break;
        case 1:
            row(v.X2 == p.X1 && v.Y2 - 10 == p.Y2);
            break;
        case 2:
            row(v.X2 == p.X1 && v.Y2 - 20 == p.Y1);
            break;
        case 3:
            row(v.X1 == p.X2 && v.Y2 - 20 == p.Y1);
            break;
        default:
            break;
        }
    }
    if (shape == 2 && vertical) {
        switch (corner) {
        case 0:
            row(v.X2 - 20 == p.X1 && v.Y2 == p.Y1);
            break;
        case 1:
            row(v.X2 - 10 == p.X2 && v.Y2 == p.Y1);
            break;
        case 2:
            row(v.X2 - 10 == p.X2 && v.Y1 == p.Y2);
            break;
        case 3:
            row(v.X2 - 20 == p.X1 && v.Y1 == p.Y2);
            break;
        default:
            break;
        }
    }
    return rows;
}

// The number of rows of the pipe table that hold between pipe p and pipe q (their shapes,
// corners and rectangles).
int PipeRows(const SlotRect& p, int ps, int pc, const SlotRect& q, int qs, int qc)
{
    // Shape codes: 0 horizontal, 1 vertical, 2 + corner for the four corners.
    const int a = ps == 2 ? 2 + pc : ps;
    const int b = qs == 2 ? 2 + qc : qs;
    int rows = 0;
    const auto row = [&](int pa, int qb, bool holds) { rows += (a == pa && b == qb && holds) ? 1 : 0; };
    constexpr int H = 0, V = 1, C0 = 2, C1 = 3, C2 = 4, C3 = 5;
    row(H, H, p.X2 == q.X1 && p.Y1 == q.Y1);
    row(H, H, p.X1 == q.X2 && p.Y1 == q.Y1);
    row(V, V, p.X1 == q.X1 && p.Y2 == q.Y1);
    row(V, V, p.X1 == q.X1 && p.Y1 == q.Y2);
    row(H, C0, p.X1 == q.X2 && p.Y2 == q.Y2);
    row(H, C1, p.X2 == q.X1 && p.Y2 == q.Y2);
    row(H, C2, p.X2 == q.X1 && p.Y1 == q.Y1);
    row(H, C3, p.X1 == q.X2 && p.Y1 == q.Y1);
    row(V, C0, p.X1 == q.X1 && p.Y2 == q.Y1);
    row(V, C1, p.X2 == q.X2 && p.Y2 == q.Y1);
    row(V, C2, p.X2 == q.X2 && p.Y1 == q.Y2);
    row(V, C3, p.X1 == q.X1 && p.Y1 == q.Y2);
    row(C0, H, p.X2 == q.X1 && p.Y2 == q.Y2);
    row(C1, H, p.X1 == q.X2 && p.Y2 == q.Y2);
    row(C2, H, p.X1 == q.X2 && p.Y1 == q.Y1);
    row(C3, H, p.X2 == q.X1 && p.Y1 == q.Y1);
    row(C0, V, p.X1 == q.X1 && p.Y1 == q.Y2);
    row(C1, V, p.X2 == q.X2 && p.Y1 == q.Y2);
    row(C2, V, p.X2 == q.X2 && p.Y2 == q.Y1);
    row(C3, V, p.X1 == q.X1 && p.Y2 == q.Y1);
    row(C0, C1, p.X2 == q.X1 && p.Y2 == q.Y2);
    row(C0, C2, p.X1 == q.X2 - 10 && p.Y1 == q.Y2);
    row(C0, C3, p.X1 == q.X1 && p.Y1 == q.Y2);
    row(C0, C2, p.X2 == q.X1 && p.Y2 - 10 == q.Y1);
    row(C1, C0, p.X1 == q.X2 && p.Y2 == q.Y2);
    row(C1, C2, p.X2 == q.X2 && p.Y1 == q.Y2);
    row(C1, C3, p.X2 == q.X1 + 10 && p.Y1 == q.Y2);
    row(C1, C3, p.X1 == q.X2 && p.Y2 - 10 == q.Y1);
    row(C2, C0, p.X2 - 10 == q.X1 && p.Y2 == q.Y1);
    row(C2, C1, p.X2 == q.X2 && p.Y2 == q.Y1);
    row(C2, C3, p.X1 == q.X2 && p.Y1 == q.Y1);
    row(C2, C0, p.X1 == q.X2 && p.Y1 + 10 == q.Y2);
    row(C3, C0, p.X1 == q.X1 && p.Y2 == q.Y1);
    row(C3, C1, p.X1 + 10 == q.X2 && p.Y2 == q.Y1);
    row(C3, C2, p.X2 == q.X1 && p.Y1 == q.Y1);
    row(C3, C1, p.X2 == q.X1 && p.Y1 + 10 == q.Y2);
    return rows;
}

} // namespace

void RunValve(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const bool analog = elements.Variant.Get(slot) != 0;
    if (!analog) {
        elements.Aux4.Set(slot, 0);
    } else {
        const int word = state.Io.AnalogOutputWords.Get(elements.Aux3.Get(slot));
        double w;
        double range;
        if (elements.Option.Get(slot) == 1) {
            w = std::trunc(static_cast<double>(SignedWord(word)) + 32768 + 1);
            range = 65536;
        } else {
            w = std::trunc(static_cast<double>(word) + 1);
            range = 32768;
        }
        const double f = elements.RunValue.Get(slot) / range * w;
        elements.Aux4.Set(slot, f < 0.9 ? 0 : static_cast<int>(std::clamp(std::trunc(f), -2.0e9, 2.0e9)) + 1);
    }
    const bool open = elements.Speed.Get(slot) == 1
        || (analog ? elements.Aux4.Get(slot) >= 1
                   : state.Io.OutputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1);
    // The picture shows the valve before it fills or drains this pass.
    PaintRunning(context, slot);
    // Only an open vertical valve fills and drains tanks.
    if (!open || elements.Shape.Get(slot) != 1)
        return;
    const SlotRect v = RectOf(elements, slot);
    const int flow = elements.Aux1.Get(slot);
    for (int t = 0; t < scene::ElementTable::SlotCount; ++t) {
        if (!IsLiquidTank(elements, t))
            continue;
        const SlotRect tank = RectOf(elements, t);
        if (v.X1 < tank.X1 || v.X2 > tank.X2)
            continue;
        if (v.Y2 >= tank.Y1 && v.Y2 <= tank.Y1 + 10 && Fed(elements, slot))
            AddToLevel(elements, t, flow);
        if (v.Y1 <= tank.Y2 && v.Y1 >= tank.Y2 - 10) {
            AddToLevel(elements, t, -flow);
            // A valve that drains a tank run empty is fed no longer.
            elements.Counter.Set(slot, elements.Counter.Get(t) > 0 ? flow : 0);
        }
    }
}

void RunPipe(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const SlotRect p = RectOf(elements, slot);
    const int shape = elements.Shape.Get(slot);
    const int corner = elements.Orientation.Get(slot);
    int flow = elements.Counter.Get(slot);

    for (int t = 0; t < scene::ElementTable::SlotCount; ++t) {
        if (!elements.IsLive(t) || elements.Type.Get(t) != Valve)
            continue;
        const int rows = ValveRows(RectOf(elements, t), elements.Shape.Get(t) != 0, p, shape, corner);
        if (rows == 0)
            continue;
        if (!OpenForPipes(state, t))
            flow = 0;
        else if (Fed(elements, t))
            flow = elements.Aux1.Get(t);
    }
    for (int t = 0; t < scene::ElementTable::SlotCount; ++t) {
        if (!elements.IsLive(t))
            continue;
        if (elements.Type.Get(t) == Pipe) {
            if (PipeRows(
                    p, shape, corner, RectOf(elements, t), elements.Shape.Get(t), elements.Orientation.Get(t))
                > 0)
                elements.Counter.Set(t, flow);
        } else if (IsLiquidTank(elements, t)
            && (shape == 1 || (shape == 2 && (corner == 2 || corner == 3)))) {
            const SlotRect tank = RectOf(elements, t);
            const int reach = shape == 1 ? p.X1 : corner == 2 ? p.X1 + 10 : p.X1 - 10;
            if (tank.Y1 <= p.Y2 && p.Y2 <= tank.Y1 + 10 && p.X2 <= tank.X2 && reach >= tank.X1)
                AddToLevel(elements, t, flow);
        }
    }
    // The pipe's counter shows what it carries; a later pipe may still change it.
    elements.Counter.Set(slot, flow);
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
