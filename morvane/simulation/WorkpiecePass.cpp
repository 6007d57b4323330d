// The workpiece pass: once per tick every workpiece takes one step against the storage bins,
// aluminium profiles, conveyors, filling valves, solid tanks and pneumatic actuators around it,
// falls when nothing holds it, and is painted.
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ConveyorSpeed.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"
#include "morvane/simulation/ScenePasses.h"
#include "morvane/simulation/WorkpieceStep.h"

#include <algorithm>
#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using scene::ElementType::Conveyor;
using scene::ElementType::Feeder;
using scene::ElementType::StorageBin;

constexpr int Bottle = 3;
constexpr int Barrel = 4;
constexpr int ColouredBox = 7;

bool OutputOn(const scene::MorvaneState& state, int byte, int bit)
{
    return state.Io.OutputBitImage.Get(byte, bit) == 1;
}

bool OutputOff(const scene::MorvaneState& state, int byte, int bit)
{
    return state.Io.OutputBitImage.Get(byte, bit) == 0;
}

// The workpiece's span covers part of [lo, hi]: an end inside, or the whole of it.
bool Covers(const WorkpieceBox& box, int lo, int hi)
{
    return (box.X1 >= lo && box.X1 <= hi) || (box.X2 >= lo && box.X2 <= hi) || (box.X1 <= lo && box.X2 >= hi);
}

// Stage 1: the first storage bin that catches the workpiece.
void StorageBins(StepContext& step)
{
    const scene::ElementTable& elements = step.State.Elements;
    WorkpieceBox& box = step.Box;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!elements.IsLive(slot) || elements.Type.Get(slot) != StorageBin)
            continue;
        const SlotRect e = RectOf(elements, slot);
        if (!box.OverlapsHorizontally(e))
            continue;
        switch (elements.Orientation.Get(slot)) {
        case 0:
            if (!box.InTopBand(e))
                continue;
            box.SetOnTop(e);
            step.Resting = true;
            if (elements.Variant.Get(slot) == 1)
                step.Remove();
            return;
        case 1:
        case 2: {
            const bool falling = elements.Orientation.Get(slot) == 1;
            const int slope = falling ? e.Y1 + (box.X1 - e.X1) : e.Y1 + (e.X2 - box.X2);
            if (!(box.Y2 >= slope && box.Y1 <= e.Y1 + 12 && box.Y2 >= e.Y1))
                continue;
            box.Move(falling ? 2 : -2, 2);
            if (box.X1 > 1920)
                step.Remove();
            if (box.Y1 > 1080)
                step.Remove();
            step.Resting = true;
            return;
        }
        default:
            continue;
        }
    }
}

// Stage 2: the first aluminium profile whose top the workpiece reaches.
void Profiles(StepContext& step)
{
    const scene::ElementTable& elements = step.State.Elements;
    WorkpieceBox& box = step.Box;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!elements.IsLive(slot) || elements.Type.Get(slot) != scene::ElementType::Actuator
            || !scene::ActuatorSubtype::IsAluProfile(elements.Variant.Get(slot)))
            continue;
        const SlotRect e = RectOf(elements, slot);
        if (!box.OverlapsHorizontally(e) || !box.InTopBand(e))
            continue;
        if (elements.Aux4.Get(slot) == 1) {
            box.SetOnTop(e);
            step.Resting = true;
        }
        if (elements.Orientation.Get(slot) == 1)
            step.Remove();
        return;
    }
}

// Along an oblique belt: across by dx (gone past x 1920), then, where the belt slopes, by dy
// (gone past y 1080, or above the scene, as the belt's direction says).
template <typename Slopes> void AlongSlope(StepContext& step, int dx, int dy, bool belowCheck, Slopes slopes)
{
    step.Box.Move(dx, 0);
    if (step.Box.X1 > 1920)
        step.Remove();
    if (!slopes(step.Box))
        return;
    step.Box.Move(0, dy);
    if (belowCheck ? step.Box.Y1 > 1080 : step.Box.Y2 < 0)
        step.Remove();
}

// Stage 3: every running belt under the workpiece; only the first drive moves it.
void Conveyors(StepContext& step)
{
    const scene::MorvaneState& state = step.State;
    const scene::ElementTable& elements = state.Elements;
    WorkpieceBox& box = step.Box;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!elements.IsLive(slot) || elements.Type.Get(slot) != Conveyor)
            continue;
        const SlotRect e = RectOf(elements, slot);
        const int ew = e.W();
        const int speed = WorkpieceStep(state, slot);
        const int style = elements.Shape.Get(slot);
        const int variant = elements.Variant.Get(slot);
        const int b1 = elements.Byte.Get(slot);
        const int i1 = elements.Bit.Get(slot);
        const int b2 = elements.Byte2.Get(slot);
        const int i2 = elements.Bit2.Get(slot);
        bool right = (style == 1 && variant == 1 && OutputOn(state, b1, i1) && OutputOff(state, b2, i2))
            || (style == 1 && variant == 0 && OutputOn(state, b1, i1));
        bool left = (style == 1 && variant == 1 && OutputOff(state, b1, i1) && OutputOn(state, b2, i2))
            || (style == 0 && variant == 1 && OutputOn(state, b2, i2));
        // A belt its speed word stops drives nothing: one beside it may still carry the workpiece.
        if (step.Moved || speed == 0)
            right = left = false;

        if (!box.OverlapsHorizontally(e))
            continue;
        switch (elements.Orientation.Get(slot)) {
        case 0:
        case 3:
        case 6:
            if (!box.InTopBand(e))
                continue;
            box.SetOnTop(e);
            if (right) {
                box.Move(speed, 0);
                if (box.X1 > 1920)
                    step.Remove();
            } else if (left) {
                box.Move(-speed, 0);
                if (box.X2 < 0)
                    step.Remove();
            }
            break;
        case 1:
        case 4:
        case 7:
            if (!(box.Y2 >= e.Y1 + (box.X1 - e.X1) - ew / 5 && box.Y1 <= e.Y2 && box.Y2 >= e.Y1))
                continue;
            if (right)
                AlongSlope(
                    step, speed, speed, true, [&](const WorkpieceBox& b) { return b.X1 >= e.X1 + ew / 4; });
            else if (left)
                AlongSlope(step, -speed, -speed, false,
                    [&](const WorkpieceBox& b) { return b.X1 >= e.X1 + ew / 5; });
            break;
        case 2:
        case 5:
        case 8:
            if (!(box.Y2 >= e.Y1 + (e.X2 - box.X2) - ew / 5 && box.Y1 <= e.Y2 && box.Y2 >= e.Y1))
                continue;
            if (right)
                AlongSlope(
                    step, speed, -speed, true, [&](const WorkpieceBox& b) { return b.X1 <= e.X2 - ew / 5; });
            else if (left)
                AlongSlope(
                    step, -speed, speed, false, [&](const WorkpieceBox& b) { return b.X2 <= e.X2 - ew / 5; });
            break;
        default:
            continue;
        }
        if (right || left)
            step.Moved = true;
        step.Resting = true;
    }
}

// Stage 4: bottles and barrels under a filling feeder's open vertical valves fill up; a full one
// is reported by the capacitive sensors facing down with no distance.
void Filling(StepContext& step)
{
    scene::MorvaneState& state = step.State;
    const scene::ElementTable& elements = state.Elements;
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const int k = step.Index;
    const int kind = workpieces.WpKind.Get(k);
    if (kind != Bottle && kind != Barrel)
        return;
    for (int feeder = 0; feeder < scene::ElementTable::SlotCount; ++feeder) {
        // Only feeders that fill take part: another one's column holds a colour, not a target.
        if (!elements.IsLive(feeder) || elements.Type.Get(feeder) != Feeder || elements.Bit2.Get(feeder) != 2)
            continue;
        for (int valve = 0; valve < scene::ElementTable::SlotCount; ++valve) {
            if (!elements.IsLive(valve) || elements.Type.Get(valve) != scene::ElementType::Valve
                || elements.Shape.Get(valve) != 1)
                continue;
            if (Covers(step.Box, elements.X1.Get(valve), elements.X2.Get(valve))
                && OutputOn(state, elements.Aux5.Get(feeder), elements.Aux2.Get(feeder)))
                workpieces.WpFillLevel.Set(k, workpieces.WpFillLevel.Get(k) + 1);
        }
        const int target = elements.Variant.Get(feeder);
        workpieces.WpFillLimit.Set(k, target);
        // A target of 0 or less leaves the bottle empty.
        if (target <= 0 || workpieces.WpFillLevel.Get(k) < target)
            continue;
        workpieces.WpFillLevel.Set(k, target);
        if (elements.Byte2.Get(feeder) == 1) {
            for (int sensor = 0; sensor < scene::ElementTable::SlotCount; ++sensor) {
                if (!elements.IsLive(sensor)
                    || elements.Type.Get(sensor) != scene::ElementType::ProximitySensor
                    || elements.Aux3.Get(sensor) != 1 || elements.Orientation.Get(sensor) != 3
                    || elements.Aux4.Get(sensor) != 0)
                    continue;
                state.Io.InputBitImage.Set(elements.Aux3.Get(feeder), elements.Aux4.Get(feeder),
                    Covers(step.Box, elements.X1.Get(sensor), elements.X2.Get(sensor)) ? 1 : 0);
            }
        }
        workpieces.WpFilled.Set(k, 1);
    }
}

// Stage 5: a workpiece that reaches a solid-material tank goes into it.
void SolidTanks(StepContext& step)
{
    scene::ElementTable& elements = step.State.Elements;
    const WorkpieceBox& box = step.Box;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!elements.IsLive(slot) || elements.Type.Get(slot) != scene::ElementType::Tank)
            continue;
        const int style = elements.Shape.Get(slot);
        if (style != 1 && style != 3)
            continue;
        const SlotRect e = RectOf(elements, slot);
        if (box.X2 >= e.X1 && box.X1 <= e.X2 && box.Y2 >= e.Y1 && box.Y1 <= e.Y2) {
            elements.Counter.Set(slot, std::min(elements.Counter.Get(slot) + 1, 10000));
            step.Remove();
        }
    }
}

// Stage 6: the symbol-view cylinders (11, 21) and axes (12, 22) push and carry the workpieces in
// their zones by their stroke, latches and outputs.
void PneumaticActuators(StepContext& step)
{
    const scene::MorvaneState& state = step.State;
    const scene::ElementTable& elements = state.Elements;
    scene::WorkpieceTable& workpieces = step.State.Workpieces;
    WorkpieceBox& box = step.Box;
    const int k = step.Index;
    const int w = box.X2 - box.X1;
    const int h = box.Y2 - box.Y1;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot) {
        if (!elements.IsLive(slot) || elements.Type.Get(slot) != scene::ElementType::Actuator)
            continue;
        const int subtype = elements.Variant.Get(slot);
        const bool cylinder = subtype == 11 || subtype == 21;
        const bool axis = subtype == 12 || subtype == 22;
        if (!cylinder && !axis)
            continue;
        const SlotRect e = RectOf(elements, slot);
        const int ew = e.W();
        const int eh = e.H();
        const int b1 = elements.Byte.Get(slot);
        const int i1 = elements.Bit.Get(slot);
        const int b2 = elements.Byte2.Get(slot);
        const int i2 = elements.Bit2.Get(slot);
        const bool extendLatch = elements.ExtendLatch.Get(slot) == 1;
        const bool retractLatch = elements.RetractLatch.Get(slot) == 1;
        const bool extend = (OutputOn(state, b1, i1) && OutputOff(state, b2, i2)) || extendLatch;
        const bool retract = (OutputOff(state, b1, i1) && OutputOn(state, b2, i2)) || retractLatch;
        const int s = elements.Counter.Get(slot);
        const int n = s / 10;
        const bool tens = s % 10 == 0;
        const int orientation = elements.Orientation.Get(slot);

        if (cylinder) {
            const int kk = (orientation == 2 ? eh : ew) / 19;
            switch (orientation) {
            case 0:
                if (!(box.X1 >= e.X2 && box.X1 <= e.X2 + ew / 2 && box.Y2 >= e.Y1 && box.Y1 <= e.Y2))
                    break;
                if (extend && tens && s >= 0 && s <= 100) {
                    box.X1 = std::max(box.X1, e.X2 + n * kk);
                    box.X2 = box.X1 + w;
                    if (box.X1 > 1920)
                        step.Remove();
                }
                if (s > 0 && box.Y2 >= e.Y1 && box.Y2 <= e.Y1 + eh / 5)
                    step.Resting = true;
                break;
            case 1:
                if (!(box.X2 >= e.X1 - ew / 2 && box.X2 <= e.X1 && box.Y2 >= e.Y1 && box.Y1 <= e.Y2))
                    break;
                if (extend && tens && s >= 0 && s <= 100) {
                    box.X2 = std::min(box.X2, e.X1 - n * kk);
                    box.X1 = box.X2 - w;
                    if (box.X2 < 0)
                        step.Remove();
                }
                if (s > 0 && box.Y2 >= e.Y1 && box.Y2 <= e.Y1 + eh / 5)
                    step.Resting = true;
                break;
            case 2:
                if (!(box.OverlapsHorizontally(e) && box.Y2 >= e.Y1 - eh / 2 && box.Y1 <= e.Y1))
                    break;
                if (extend && tens && s >= 0 && s <= 100) {
                    box.Y2 = std::min(box.Y2, e.Y1 - n * kk);
                    box.Y1 = box.Y2 - h;
                    if (box.Y2 < 0)
                        step.Remove();
                    step.Resting = true;
                }
                if (retract && tens && s >= 0 && s <= 100) {
                    box.Y2 = e.Y1 - n * kk;
                    box.Y1 = box.Y2 - h;
                    if (box.Y2 > 1920)
                        step.Remove();
                    step.Resting = true;
                }
                if (s >= 110)
                    step.Resting = true;
                // With the rod in and nothing driving it, a workpiece on the cylinder stays there;
                // one above it falls.
                if (s == 0 && !extend && !retract && box.Y2 >= e.Y1)
                    step.Resting = true;
                break;
            default:
                break;
            }
            continue;
        }

        const int a = ew * 117 / 1000;
        const int kk = (ew - 2 * a - ew * 176 / 1000) / 10;
        if (orientation == 0) {
            if (!(box.X1 >= e.X1 && box.X2 <= e.X2 && box.Y2 >= e.Y1 && box.Y1 <= e.Y2))
                continue;
            // Each end gives its last step once; leaving for the other end re-arms it.
            if (extendLatch) {
                workpieces.WpRetractedEndMark.Set(k, 0);
                if (tens && s >= 0 && s <= 100)
                    box.X1 += kk;
                if (s == 110 && workpieces.WpExtendedEndMark.Get(k) == 0) {
                    box.X1 += kk;
                    workpieces.WpExtendedEndMark.Set(k, 1);
                }
                box.X2 = box.X1 + w;
                if (box.X1 > 1920)
                    step.Remove();
            }
            if (retractLatch) {
                workpieces.WpExtendedEndMark.Set(k, 0);
                if (s == 0 && workpieces.WpRetractedEndMark.Get(k) == 0) {
                    box.X1 -= kk;
                    workpieces.WpRetractedEndMark.Set(k, 1);
                }
                if (tens && s >= 10 && s <= 110)
                    box.X1 -= kk;
                box.X2 = box.X1 + w;
                if (box.X2 < 0)
                    step.Remove();
            }
            step.Resting = true;
        } else if (orientation == 1) {
            if (!(box.X2 >= e.X1 + a && box.X1 <= e.X2 - a && box.Y2 >= e.Y1 && box.Y1 <= e.Y2))
                continue;
            if (extend && tens && s >= 0 && s <= 100) {
                box.X1 = std::min(box.X1, e.X1 + a + (10 - n) * kk);
                box.X2 = box.X1 + w;
                if (box.X1 > 1920)
                    step.Remove();
            }
            if (retract && tens && s >= 10 && s <= 110) {
                box.X1 = std::max(box.X1, e.X1 + a + (11 - n) * kk);
                box.X2 = box.X1 + w;
                if (box.X2 < 0)
                    step.Remove();
            }
            step.Resting = true;
        }
    }
}

// Stage 7: nothing holds it, so it falls.
void Fall(StepContext& step)
{
    if (step.Resting || step.State.Workpieces.WpHeld.Get(step.Index) != 0)
        return;
    step.Box.Move(0, 12);
    if (step.Box.Y1 > 1800)
        step.Remove();
}

void Step(scene::MorvaneState& state, int k)
{
    StepContext step { state, k, WorkpieceBox::Of(state.Workpieces, k) };
    StorageBins(step);
    Profiles(step);
    Conveyors(step);
    Filling(step);
    SolidTanks(step);
    PneumaticActuators(step);
    Fall(step);
    step.Box.StoreInto(state.Workpieces, k);
}

} // namespace

std::string WorkpiecePictureName(const scene::WorkpieceTable& workpieces, int k)
{
    static constexpr std::array<const char*, 10> Pictures { "OBJ_CAJA_2", "OBJ_BOLSA_2", "OBJ_ARI_2", "", "",
        "OBJ_META_2", "OBJ_PLAS_2", "", "OBJ_HOMBRE_2", "COCHE_1" };
    static constexpr std::array<const char*, 8> Coloured { "BOT_NEG_2", "BOT_AZU_2", "BOT_VER_2", "BOT_CIA_2",
        "BOT_ROJ_2", "BOT_MAG_2", "BOT_AMA_2", "BOT_BLA_2" };
    const int kind = workpieces.WpKind.Get(k);
    if (kind == Bottle || kind == Barrel) {
        int image = 6;
        if (workpieces.WpFilled.Get(k) != 1) {
            const int target = workpieces.WpFillLimit.Get(k);
            // A target of 0 or less leaves it empty.
            const double r = target > 0 ? static_cast<double>(workpieces.WpFillLevel.Get(k)) / target : 0.0;
            image = r < 0.25 ? 2 : r < 0.5 ? 3 : r < 0.75 ? 4 : r < 1.0 ? 5 : 6;
        }
        return std::string(kind == Bottle ? "OBJ_BOTELLA_" : "OBJ_BOTE_") + std::to_string(image);
    }
    if (kind == ColouredBox) {
        const int colour = workpieces.WpColour.Get(k);
        return colour >= 0 && colour < 8 ? Coloured[static_cast<std::size_t>(colour)] : "";
    }
    if (kind < 0 || kind > 9)
        return {};
    return Pictures[static_cast<std::size_t>(kind)];
}

void SimulateWorkpieces(PaintContext& context)
{
    scene::MorvaneState& state = context.State;
    if (!state.Modes.InRunMode())
        return;
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const bool step = workpieces.WorkpieceTickFlag == 1;
    workpieces.WorkpieceTickFlag = 0;
    // A paint between two ticks (a click) shows the workpieces where they stand.
    if (!step && state.Modes.RunFlag != 1)
        return;
    for (int k = 0; k < scene::WorkpieceTable::Count; ++k) {
        if (!workpieces.IsPresent(k))
            continue;
        if (step)
            Step(state, k);
        const WorkpieceBox box = WorkpieceBox::Of(workpieces, k);
        // One removed in this step is covered by the background tile.
        const std::string name = workpieces.IsPresent(k)
            ? WorkpiecePictureName(workpieces, k)
            : BackgroundTileName(state.Settings.BackgroundColour);
        DrawPicture(context, name, box.X1, box.Y1, box.X2 - box.X1, box.Y2 - box.Y1);
    }
}

} // namespace morvane::simulation
