// Kind 19 below subtype 100 in RUN: pneumatic cylinders and axes, electric axes and aluminium
// profiles. One visit paints the actuator from the stroke it had on entry, moves what it carries
// and pushes, runs the stroke update, then sets and paints its position sensors.
#include "morvane/scene/ElementParams.h"
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ActuatorStroke.h"
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <cmath>

namespace morvane::simulation {

namespace {

namespace Subtype = scene::ActuatorSubtype;
using scene::ElementColumn;

// The kinds an actuator moves when they carry the name in its column 3000.
bool Movable(int kind)
{
    return (kind >= 6 && kind <= 10) || kind == 14 || kind == 19 || kind == 20;
}

// The elements named in the actuator's column 3000 keep the place they had relative to it when
// RUN started, moved by the travel t along its line of motion.
void MoveNamedElement(scene::ElementTable& elements, int actuator, int j, int orientation, int t)
{
    if (j == actuator || !elements.IsLive(j) || !Movable(elements.Type.Get(j))
        || elements.Name.Get(j) != elements.FileText2.Get(actuator))
        return;
    const SlotRect old = RectOf(elements, j);
    if (orientation == 0 || orientation == 1) {
        const int x1 = elements.RunX1.Get(j) + (elements.X1.Get(actuator) - elements.RunX1.Get(actuator))
            + (orientation == 0 ? t : -t);
        elements.X1.Set(j, x1);
        elements.X2.Set(j, x1 + old.W());
    } else if (orientation == 2 || orientation == 3) {
        const int y1 = elements.RunY1.Get(j) + (elements.Y1.Get(actuator) - elements.RunY1.Get(actuator))
            + (orientation == 3 ? t : -t);
        elements.Y1.Set(j, y1);
        elements.Y2.Set(j, y1 + old.H());
    }
}

// A rod pushes a workpiece ahead of its end while it moves or is held out; upwards it holds one
// 12 pixels above its tip line while it is out at all.
void PushByRod(scene::WorkpieceTable& workpieces, int k, const SlotRect& a, int orientation, int t,
    bool extending, int stroke)
{
    int x1 = workpieces.WpX1.Get(k);
    int y1 = workpieces.WpY1.Get(k);
    int x2 = workpieces.WpX2.Get(k);
    int y2 = workpieces.WpY2.Get(k);
    const int w = x2 - x1;
    const int h = y2 - y1;
    switch (orientation) {
    case 0:
        if (x1 >= a.X2 && x1 <= a.X2 + t && y2 >= a.Y1 && y1 <= a.Y2 && extending) {
            x1 = a.X2 + t;
            x2 = x1 + w;
        }
        break;
    case 1:
        if (x2 <= a.X1 && x2 >= a.X1 - t && y2 >= a.Y1 && y1 <= a.Y2 && extending) {
            x2 = a.X1 - t;
            x1 = x2 - w;
        }
        break;
    case 2:
        if (y1 <= a.Y1 && y2 >= a.Y1 - t && x2 >= a.X1 && x1 <= a.X2 && stroke > 0) {
            y2 = a.Y1 - t - 12;
            y1 = y2 - h;
        }
        break;
    case 3:
        if (y1 >= a.Y2 && y1 <= a.Y2 + t && x2 >= a.X1 && x1 <= a.X2 && extending) {
            y1 = a.Y2 + t;
            y2 = y1 + h;
        }
        break;
    default:
        return;
    }
    workpieces.WpX1.Set(k, x1);
    workpieces.WpY1.Set(k, y1);
    workpieces.WpX2.Set(k, x2);
    workpieces.WpY2.Set(k, y2);
}

// A carriage takes a free workpiece that enters its band and releases it when it leaves; while
// the axis stands the workpiece's distance to the reference point r is recorded, while it moves
// the workpiece follows r at that distance. Workpieces another carrier holds are left alone.
void Carry(scene::MorvaneState& state, int slot, int k, bool inBand, int r)
{
    scene::WorkpieceTable& workpieces = state.Workpieces;
    const int carrier = workpieces.WpCarrier.Get(k);
    if (!inBand) {
        if (carrier == slot)
            workpieces.SetCarrier(k, scene::WorkpieceTable::NoCarrier);
        return;
    }
    if (carrier >= 0 && carrier != slot)
        return;
    const scene::ElementTable& elements = state.Elements;
    const bool standing = elements.ExtendLatch.Get(slot) == 0 && elements.RetractLatch.Get(slot) == 0;
    if (carrier != slot || standing)
        workpieces.WpCarryOffsetX.Set(k, r - workpieces.WpX1.Get(k));
    workpieces.SetCarrier(k, slot);
    const int w = workpieces.WpX2.Get(k) - workpieces.WpX1.Get(k);
    const int x1 = r - workpieces.WpCarryOffsetX.Get(k);
    workpieces.WpX1.Set(k, x1);
    workpieces.WpX2.Set(k, x1 + w);
}

bool Overlaps(const scene::WorkpieceTable& workpieces, int k, const SlotRect& a, int bottom)
{
    return workpieces.WpX2.Get(k) >= a.X1 && workpieces.WpX1.Get(k) <= a.X2 && workpieces.WpY2.Get(k) >= a.Y1
        && workpieces.WpY1.Get(k) <= bottom;
}

// The travel of the running picture of a realistic pneumatic view, from the stroke on entry.
int PneumaticTravel(int subtype, const SlotRect& a, int orientation, int stroke)
{
    const int length = orientation <= 1 ? a.W() : a.H();
    const long long s = stroke;
    switch (subtype % 10) {
    case 3:
    case 5:
        return static_cast<int>(s * (Permille(length, 260) / 5) / 45);
    case 4:
    case 6:
        return static_cast<int>(s * (Permille(length, 400) / 18) / 17);
    case 7:
    case 8:
        return static_cast<int>(s * (Permille(length, 200) / 10) / 9);
    default:
        return 0;
    }
}

void PneumaticBlock(PaintContext& context, int slot, int subtype)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const bool symbol = subtype % 10 == 1 || subtype % 10 == 2;
    if (!symbol) {
        const SlotRect a = RectOf(elements, slot);
        const int orientation = elements.Orientation.Get(slot);
        const int stroke = elements.Counter.Get(slot);
        const int t = PneumaticTravel(subtype, a, orientation, stroke);
        const bool extending = elements.ExtendLatch.Get(slot) == 1;
        const bool cylinder = Subtype::IsCylinder(subtype);
        const bool longAxis = subtype % 10 == 7 || subtype % 10 == 8;
        const int d = Permille(a.W(), orientation == 0 ? (longAxis ? 45 : 90) : (longAxis ? 755 : 510));
        const int r = a.X1 + d + (orientation == 0 ? t : -t);
        for (int j = 0; j < scene::ElementTable::SlotCount; ++j) {
            MoveNamedElement(elements, slot, j, orientation, t);
            if (!state.Workpieces.IsPresent(j))
                continue;
            if (cylinder)
                PushByRod(state.Workpieces, j, a, orientation, t, extending, stroke);
            else if (orientation == 0 || orientation == 1)
                Carry(state, slot, j, Overlaps(state.Workpieces, j, a, a.Y2), r);
        }
    }
    ApplyValveLatchRule(state, slot);
}

void ElectricBlock(PaintContext& context, int slot, int subtype)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const SlotRect a = RectOf(elements, slot);
    const int side = elements.Orientation.Get(slot);
    const int style = (subtype - 30) / 2 + 1;
    const int stroke = elements.Counter.Get(slot);
    const int unit = side <= 1 ? a.W() / 50 : a.H() / 50;
    const int t = style == 2 ? static_cast<int>(std::trunc(static_cast<double>(stroke) * unit / 10.5))
                             : static_cast<int>(static_cast<long long>(stroke) * unit / 10);
    const bool extending = elements.ExtendLatch.Get(slot) == 1;
    const int yb = a.Y1 + Permille(a.H(), style == 1 ? 360 : 120);
    const int r = a.X1 + Permille(a.W(), style == 1 ? 205 : 220) + (side == 0 ? t : -t);
    for (int j = 0; j < scene::ElementTable::SlotCount; ++j) {
        MoveNamedElement(elements, slot, j, side, t);
        if (!state.Workpieces.IsPresent(j))
            continue;
        if (style == 3) {
            PushByRod(state.Workpieces, j, a, side, t, extending, stroke);
        } else if (side == 0 || side == 1) {
            const scene::WorkpieceTable& w = state.Workpieces;
            const bool inBand = w.WpX2.Get(j) >= a.X1 && w.WpX1.Get(j) <= a.X2 && w.WpY2.Get(j) >= yb
                && w.WpY1.Get(j) <= (side == 0 ? a.Y2 : a.Y2 + (yb - a.Y1));
            Carry(state, slot, j, inBand, r);
        }
    }
    elements.ExtendLatch.Set(slot, 0);
    elements.RetractLatch.Set(slot, 0);
}

// The position sensors after the stroke update: each writes its input on every visit and shows
// its state.
void PositionSensors(PaintContext& context, int slot, int subtype)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    if (!Subtype::IsCylinder(subtype) && !Subtype::IsPneumaticAxis(subtype)
        && !Subtype::IsElectricAxis(subtype))
        return;
    const int stroke = elements.Counter.Get(slot);
    const bool symbol = StrokeLimit(subtype) == 110;
    PaintedElement element(state, slot, Look::Running);
    scene::BitImage& inputs = state.Io.InputBitImage;

    if (elements.Option.Get(slot) > 0) {
        const bool active = stroke <= 10;
        inputs.Set(elements.Aux2.Get(slot), elements.Aux4.Get(slot), active ? 1 : 0);
        PaintPositionSensor(context, element, PositionSensor::RestEnd, active);
    }
    if (elements.Aux1.Get(slot) > 0) {
        const bool active = stroke >= (symbol ? 100 : 340);
        inputs.Set(elements.Aux3.Get(slot), elements.Aux5.Get(slot), active ? 1 : 0);
        PaintPositionSensor(context, element, PositionSensor::FarEnd, active);
    }
    const std::string params = elements.ParamText.Get(slot);
    if (scene::ReadElementParam(params, 4) > 0) {
        const bool active = symbol ? stroke >= 45 && stroke <= 55 : stroke >= 150 && stroke <= 200;
        inputs.Set(scene::ReadElementParam(params, 2), scene::ReadElementParam(params, 3), active ? 1 : 0);
        PaintPositionSensor(context, element, PositionSensor::Middle, active);
    }
    PaintAnalogPositionStrip(context, element);
    if (scene::ReadElementParam(params, 6) == 1) {
        const long long value = scene::ReadElementParam(params, 7) == 0
            ? std::clamp<long long>(static_cast<long long>(stroke) * 93, 0, 32760)
            : static_cast<long long>(stroke) * 187 + 32768;
        state.Io.AnalogInputWords.Set(scene::ReadElementParam(params, 5), static_cast<int>(value));
    }
}

} // namespace

void RunLinearActuator(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const int subtype = elements.Variant.Get(slot);
    StrokeSteps steps;
    const bool pneumatic = Subtype::IsCylinder(subtype) || Subtype::IsPneumaticAxis(subtype);
    if (pneumatic) {
        steps = PneumaticSteps(
            subtype, elements.Speed.Get(slot), scene::ReadElementParam(elements.ParamText.Get(slot), 1));
    } else if (Subtype::IsElectricAxis(subtype)) {
        const int s = std::max(elements.Speed.Get(slot), 1);
        steps = { s, s };
    }
    {
        // The picture shows the stroke on entry.
        PaintedElement element(state, slot, Look::Running);
        PaintActuatorBody(context, element);
    }
    if (pneumatic)
        PneumaticBlock(context, slot, subtype);
    else if (Subtype::IsElectricAxis(subtype))
        ElectricBlock(context, slot, subtype);
    UpdateStroke(state, slot, steps);
    PositionSensors(context, slot, subtype);
}

} // namespace morvane::simulation
