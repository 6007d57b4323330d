// Kind 19 subtypes 210 to 240 in RUN: the rotary actuator shows its arm at the angle it had on
// entry, swings the elements named in its column 3000 along a circle, turns its arm from its
// outputs by its valve kind, and reports its home and end positions.
#include "morvane/scene/ElementParams.h"
#include "morvane/simulation/ActuatorOutputs.h"
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace morvane::simulation {

namespace {

constexpr double DegreesToRadians = 0.017453277777777776;

bool Carried(int kind)
{
    return (kind >= 6 && kind <= 10) || kind == 14 || kind == 19 || kind == 20;
}

int Truncated(float value)
{
    return static_cast<int>(std::trunc(std::clamp(value, -2.0e9F, 2.0e9F)));
}

// The elements named in column 3000 on their circle of radius R about the arm's pivot, from the
// rectangles they had when RUN started.
void SwingNamedElements(scene::ElementTable& elements, int slot, int angle)
{
    const int arm = elements.Orientation.Get(slot);
    if (arm < 0 || arm > 3)
        return;
    const SlotRect a = RectOf(elements, slot);
    const int w = a.W();
    const int h = a.H();
    const float radius
        = static_cast<float>(std::strtod(elements.FileText.Get(slot).c_str(), nullptr)) * (w / 2);
    const double theta = (arm <= 1 ? angle - 175 : angle + 271) * DegreesToRadians;
    const float rc = radius * static_cast<float>(std::cos(theta));
    const float rs = radius * static_cast<float>(std::sin(theta));
    for (int k = 0; k < scene::ElementTable::SlotCount; ++k) {
        if (k == slot || !elements.IsLive(k) || !Carried(elements.Type.Get(k))
            || elements.Name.Get(k) != elements.FileText2.Get(slot))
            continue;
        const float s800 = static_cast<float>(elements.RunX1.Get(k));
        const float s900 = static_cast<float>(elements.RunY1.Get(k));
        const float s1000 = static_cast<float>(elements.RunX2.Get(k));
        const float s1100 = static_cast<float>(elements.RunY2.Get(k));
        float dx = 0;
        float dy = 0;
        switch (arm) {
        case 0:
            dx = radius + rc;
            dy = rs + static_cast<float>(h / 21);
            break;
        case 1:
            dx = -radius - rc + static_cast<float>(w / 98);
            dy = -rs - static_cast<float>(h / 23);
            break;
        case 2:
            dx = rc - static_cast<float>(w / 98);
            dy = -radius - rs + static_cast<float>(h / 98);
            break;
        default:
            dx = -rc + static_cast<float>(w / 70);
            dy = radius + rs - static_cast<float>(h / 250);
            break;
        }
        elements.X1.Set(k, Truncated(s800 + dx));
        elements.X2.Set(k, Truncated(s1000 + dx));
        elements.Y1.Set(k, Truncated(s900 + dy));
        elements.Y2.Set(k, Truncated(s1100 + dy));
    }
}

} // namespace

void RunRotaryActuator(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const int subtype = elements.Variant.Get(slot);
    const bool symbol = subtype == 210 || subtype == 220;
    const int end = symbol ? 90 : 170;
    const int speedOut = elements.Speed.Get(slot);
    const int speedBack = scene::ReadElementParam(elements.ParamText.Get(slot), 1);
    const int forward = symbol ? (speedOut / 10 <= 0 ? 1 : speedOut / 10) : (speedOut <= 5 ? 5 : speedOut);
    const int backward
        = symbol ? (speedBack / 10 <= 0 ? 1 : speedBack / 10) : (speedBack <= 0 ? 5 : speedBack);
    int angle = elements.Counter.Get(slot);

    const bool wasReturning = elements.RetractLatch.Get(slot) == 1;
    if (angle == 0 && wasReturning)
        elements.RetractLatch.Set(slot, 0);
    {
        // The arm at its angle on entry; a symbol arm that swings lays the scene's background
        // under it first.
        PaintedElement element(state, slot, Look::Running);
        PaintRotaryArm(
            context, element, symbol && ((angle >= 2 && angle <= 80) || (angle == 0 && wasReturning)));
    }
    SwingNamedElements(elements, slot, angle);

    const auto [a, b] = UsedOutputs(state, slot);
    const int valve = elements.Area.Get(slot);
    if (valve == 0) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 1);
    } else if (valve == 2) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 0);
    }
    if ((a == 1 && b == 0) || elements.ExtendLatch.Get(slot) == 1) {
        elements.ExtendLatch.Set(slot, 1);
        elements.RetractLatch.Set(slot, 0);
        angle = angle + forward >= end ? end : angle + forward;
    }
    if ((a == 0 && b == 1) || elements.RetractLatch.Get(slot) == 1) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 1);
        angle -= backward;
        if (angle < 10)
            angle = 0;
    }
    elements.Counter.Set(slot, angle);

    scene::BitImage& inputs = state.Io.InputBitImage;
    if (elements.Option.Get(slot) == 1)
        inputs.Set(elements.Aux2.Get(slot), elements.Aux4.Get(slot), angle == 0 ? 1 : 0);
    if (elements.Aux1.Get(slot) == 1)
        inputs.Set(elements.Aux3.Get(slot), elements.Aux5.Get(slot), angle == end ? 1 : 0);
    PaintedElement element(state, slot, Look::Running);
    PaintRotarySensors(context, element);
}

} // namespace morvane::simulation
