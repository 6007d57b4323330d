#include "morvane/simulation/ActuatorStroke.h"

#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ActuatorOutputs.h"

#include <algorithm>

namespace morvane::simulation {

namespace {

bool SymbolView(int subtype)
{
    return subtype == 11 || subtype == 12 || subtype == 21 || subtype == 22;
}

} // namespace

int StrokeLimit(int subtype)
{
    return SymbolView(subtype) ? 110 : 350;
}

StrokeSteps PneumaticSteps(int subtype, int speedOut, int speedBack)
{
    switch (subtype) {
    case 11:
    case 21:
    case 12:
    case 22: {
        const int out = speedOut / 10;
        const int back = speedBack / 10;
        return { out <= 0 ? 1 : out, back <= 0 ? 1 : back };
    }
    case 13:
    case 23:
    case 15:
    case 25:
        return { speedOut <= 5 ? 5 : speedOut, speedBack <= 0 ? 5 : speedBack };
    case 14:
    case 24:
    case 16:
    case 26:
    case 17:
    case 27:
    case 18:
    case 28:
        return { speedOut <= 1 ? 1 : speedOut, speedBack <= 1 ? 1 : speedBack };
    default:
        return {};
    }
}

void ApplyValveLatchRule(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    const int subtype = elements.Variant.Get(slot);
    const int valve = elements.Area.Get(slot);
    if (valve == 0) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 1);
    } else if (valve == 2 && scene::ActuatorSubtype::IsPneumaticAxis(subtype)) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 0);
    }
}

void UpdateStroke(scene::MorvaneState& state, int slot, StrokeSteps steps)
{
    scene::ElementTable& elements = state.Elements;
    const auto [a, b] = UsedOutputs(state, slot);
    const int subtype = elements.Variant.Get(slot);
    const bool symbol = SymbolView(subtype);
    const int limit = StrokeLimit(subtype);
    long long stroke = elements.Counter.Get(slot);
    if ((a == 1 && b == 0) || elements.ExtendLatch.Get(slot) == 1) {
        elements.ExtendLatch.Set(slot, 1);
        elements.RetractLatch.Set(slot, 0);
        stroke += steps.Out;
        if (stroke >= limit)
            stroke = limit;
    }
    if ((a == 0 && b == 1) || elements.RetractLatch.Get(slot) == 1) {
        elements.ExtendLatch.Set(slot, 0);
        elements.RetractLatch.Set(slot, 1);
        stroke -= steps.Back;
        if (symbol ? stroke < 10 : stroke <= 0)
            stroke = 0;
    }
    elements.Counter.Set(slot, static_cast<int>(std::clamp<long long>(stroke, INT32_MIN, INT32_MAX)));
}

} // namespace morvane::simulation
