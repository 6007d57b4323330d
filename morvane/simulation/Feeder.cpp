// Kind 25 in RUN: while its bit or the user's click switches it on, the feeder puts a new
// workpiece beside itself every `interval` passes (a grain feeder only while the solid tank above
// it holds material) and shows its emitting picture.
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <string>

namespace morvane::simulation {

namespace {

constexpr int Grain = 2;

// The first live solid-material tank whose lowest 10 pixels hold the feeder's top edge, over the
// feeder's whole width; -1 for none.
int TankAbove(const scene::ElementTable& elements, const SlotRect& r)
{
    for (int j = 0; j < scene::ElementTable::SlotCount; ++j) {
        if (!elements.IsLive(j) || elements.Type.Get(j) != scene::ElementType::Tank)
            continue;
        const int style = elements.Shape.Get(j);
        if (style != 1 && style != 3)
            continue;
        const SlotRect tank = RectOf(elements, j);
        if (tank.X1 <= r.X1 && r.X2 <= tank.X2 && tank.Y2 - 10 <= r.Y1 && r.Y1 <= tank.Y2)
            return j;
    }
    return -1;
}

void Emit(scene::MorvaneState& state, int slot, const SlotRect& r)
{
    const scene::ElementTable& elements = state.Elements;
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const int n = workpieces.NextFeederSlot;
    workpieces.WpKind.Set(n, elements.Shape.Get(slot));
    workpieces.WpColour.Set(n, elements.Variant.Get(slot));
    workpieces.WpFillLevel.Set(n, 0);
    workpieces.WpFilled.Set(n, 0);
    workpieces.WpFillLimit.Set(n, 0);
    workpieces.WpExtendedEndMark.Set(n, 0);
    workpieces.WpRetractedEndMark.Set(n, 0);
    workpieces.WpCarryOffsetX.Set(n, 0);
    workpieces.WpOffsetY.Set(n, 0);
    workpieces.SetCarrier(n, scene::WorkpieceTable::NoCarrier);
    SlotRect placed;
    switch (elements.Orientation.Get(slot)) {
    case 1:
        placed = { r.X1 - r.W(), r.Y1, r.X1, r.Y2 };
        break;
    case 2:
        placed = { r.X1, r.Y1 - r.H(), r.X2, r.Y1 };
        break;
    case 3:
        placed = { r.X1, r.Y2, r.X2, r.Y2 + r.H() };
        break;
    default:
        placed = { r.X2, r.Y1, r.X2 + r.W(), r.Y2 };
        break;
    }
    workpieces.WpX1.Set(n, placed.X1);
    workpieces.WpY1.Set(n, placed.Y1);
    workpieces.WpX2.Set(n, placed.X2);
    workpieces.WpY2.Set(n, placed.Y2);
    workpieces.WpPrevX1.Set(n, placed.X1);
    workpieces.WpPrevY1.Set(n, placed.Y1);
    workpieces.NextFeederSlot = n + 1 > 99 ? 0 : n + 1;
}

} // namespace

bool FeederSwitchedOn(const scene::MorvaneState& state, int slot)
{
    const scene::ElementTable& elements = state.Elements;
    if (elements.Option.Get(slot) == 1)
        return true;
    if (elements.Aux1.Get(slot) != 1)
        return false;
    const scene::BitImage& bits
        = elements.Area.Get(slot) != 0 ? state.Io.OutputBitImage : state.Io.InputBitImage;
    return bits.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
}

void RunFeeder(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const SlotRect r = RectOf(elements, slot);
    if (FeederSwitchedOn(state, slot)) {
        bool emit = true;
        if (elements.Shape.Get(slot) == Grain) {
            const int tank = TankAbove(elements, r);
            if (tank >= 0) {
                emit = elements.Counter.Get(tank) >= 1;
                if (elements.Counter.Get(slot) == 0 && elements.Counter.Get(tank) > 0)
                    elements.Counter.Set(tank, elements.Counter.Get(tank) - 1);
            }
        }
        if (elements.Counter.Get(slot) == 0 && emit) {
            Emit(state, slot, r);
            elements.Counter.Set(slot, elements.Speed.Get(slot));
        }
        if (elements.Counter.Get(slot) > 0)
            elements.Counter.Set(slot, elements.Counter.Get(slot) - 1);
        else
            elements.Counter.Set(slot, 0);
    } else {
        elements.Counter.Set(slot, 0);
    }
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
