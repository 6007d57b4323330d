// Kind 19 subtypes 100 (vacuum cup), 300 (gripper) and 400 (machines) in RUN. A cup or gripper
// grips from its outputs, picks up the free workpieces that touch it and carries them with its
// left and bottom edges; when it lets go it drops (monostable valve) and releases them. A machine
// only shows whether it runs.
#include "morvane/simulation/ActuatorOutputs.h"
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

namespace {

constexpr int NoWorkpiece = -1;

// The valve rule of cups, grippers and bistable machines: ExtendLatch is the grip (or run).
void ValveRule(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    const auto [a, b] = UsedOutputs(state, slot);
    if (elements.Area.Get(slot) == 0) {
        elements.ExtendLatch.Set(slot, a == 1 ? 1 : 0);
        return;
    }
    if (a == 1 && b == 0) {
        elements.ExtendLatch.Set(slot, 1);
        elements.RetractLatch.Set(slot, 0);
    }
    if (a == 0 && b == 1) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 1);
    }
}

// While gripping: every free workpiece that touches the element is picked up at its place, and
// what this element carries follows its left and bottom edges. True when one was picked up.
bool PickUpAndFollow(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const SlotRect e = RectOf(elements, slot);
    bool picked = false;
    for (int j = 0; j < scene::WorkpieceTable::Count; ++j) {
        if (!workpieces.IsPresent(j))
            continue;
        const int x1 = workpieces.WpX1.Get(j);
        const int y1 = workpieces.WpY1.Get(j);
        const int w = workpieces.WpX2.Get(j) - x1;
        const int h = workpieces.WpY2.Get(j) - y1;
        if (workpieces.WpX2.Get(j) >= e.X1 && x1 <= e.X2 && workpieces.WpY2.Get(j) >= e.Y1 && y1 <= e.Y2
            && workpieces.WpCarrier.Get(j) == scene::WorkpieceTable::NoCarrier) {
            workpieces.WpOffsetY.Set(j, e.Y2 - y1);
            workpieces.WpCarryOffsetX.Set(j, e.X1 - x1);
            workpieces.SetCarrier(j, slot);
            elements.HeldWorkpiece.Set(slot, j);
            picked = true;
        }
        if (workpieces.WpCarrier.Get(j) != slot)
            continue;
        const int ny1 = e.Y2 - workpieces.WpOffsetY.Get(j);
        const int nx1 = e.X1 - workpieces.WpCarryOffsetX.Get(j);
        workpieces.WpY1.Set(j, ny1);
        workpieces.WpY2.Set(j, ny1 + h);
        workpieces.WpX1.Set(j, nx1);
        workpieces.WpX2.Set(j, nx1 + w);
    }
    return picked;
}

// Letting go: what this element carries is put right under it (monostable valve) or left where
// it hangs (bistable), and released.
void DropAndRelease(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const SlotRect e = RectOf(elements, slot);
    const bool monostable = elements.Area.Get(slot) == 0;
    for (int j = 0; j < scene::WorkpieceTable::Count; ++j) {
        if (workpieces.WpCarrier.Get(j) != slot)
            continue;
        if (monostable) {
            const int w = workpieces.WpX2.Get(j) - workpieces.WpX1.Get(j);
            const int h = workpieces.WpY2.Get(j) - workpieces.WpY1.Get(j);
            const int x1 = e.X1 - workpieces.WpCarryOffsetX.Get(j);
            workpieces.WpY1.Set(j, e.Y2);
            workpieces.WpY2.Set(j, e.Y2 + h);
            workpieces.WpX1.Set(j, x1);
            workpieces.WpX2.Set(j, x1 + w);
        }
        workpieces.SetCarrier(j, scene::WorkpieceTable::NoCarrier);
        workpieces.WpOffsetY.Set(j, 0);
        workpieces.WpCarryOffsetX.Set(j, 0);
    }
    elements.HeldWorkpiece.Set(slot, NoWorkpiece);
}

void SetInput(scene::MorvaneState& state, int byteColumn, int bitColumn, int value)
{
    state.Io.InputBitImage.Set(byteColumn, bitColumn, value);
}

} // namespace

void RunSuctionCup(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    ValveRule(state, slot);
    {
        PaintedElement element(state, slot, Look::Running);
        PaintSuctionCup(context, element);
    }
    const bool sensor = elements.Option.Get(slot) == 1;
    if (elements.ExtendLatch.Get(slot) == 1) {
        if (PickUpAndFollow(state, slot) && sensor)
            SetInput(state, elements.Aux2.Get(slot), elements.Aux4.Get(slot), 1);
    } else {
        DropAndRelease(state, slot);
        if (sensor)
            SetInput(state, elements.Aux2.Get(slot), elements.Aux4.Get(slot), 0);
    }
}

void RunGripper(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    ValveRule(state, slot);
    {
        PaintedElement element(state, slot, Look::Running);
        PaintGripper(context, element);
    }
    const bool openSensor = elements.Option.Get(slot) == 1;
    const bool closedSensor = elements.Aux1.Get(slot) == 1;
    if (elements.ExtendLatch.Get(slot) == 1) {
        // The counter times the sensors only: it grips from the first closed visit.
        const int n = elements.Counter.Get(slot) + 1;
        elements.Counter.Set(slot, n >= 15 ? 15 : n + 1);
        if (openSensor)
            SetInput(state, elements.Aux2.Get(slot), elements.Aux4.Get(slot), 0);
        if (closedSensor) {
            const int m = elements.Counter.Get(slot);
            elements.Counter.Set(slot, m + 1);
            if (m >= 15)
                SetInput(state, elements.Aux3.Get(slot), elements.Aux5.Get(slot), 1);
        }
        PickUpAndFollow(state, slot);
    } else {
        DropAndRelease(state, slot);
        const int n = elements.Counter.Get(slot) - 1;
        elements.Counter.Set(slot, n <= 0 ? 0 : n);
        if (openSensor && elements.Counter.Get(slot) <= 5)
            SetInput(state, elements.Aux2.Get(slot), elements.Aux4.Get(slot), 1);
        if (closedSensor)
            SetInput(state, elements.Aux3.Get(slot), elements.Aux5.Get(slot), 0);
    }
}

void RunMachine(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    if (state.Elements.Area.Get(slot) != 0)
        ValveRule(state, slot);
    PaintedElement element(state, slot, Look::Running);
    PaintMachine(context, element);
}

} // namespace morvane::simulation
