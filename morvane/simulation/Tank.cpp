// Kind 22 in RUN: a tank keeps its level within its capacity, reports it through its level
// switches and its analog word, and shows it. Valves, pipes and falling bulk material change the
// level; the tank itself never raises it.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <climits>

namespace morvane::simulation {

void RunTank(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const double capacity = TankCapacity(PaintedElement(state, slot, Look::Running));
    int level = elements.Counter.Get(slot);
    // Over the capacity (the 10000 of the valves and pipes, a scene file) it is pulled back; an
    // overfull first-version tank shows so once.
    if (level >= capacity)
        level = static_cast<int>(capacity);
    elements.Counter.Set(slot, level);

    scene::BitImage& inputs = state.Io.InputBitImage;
    if (elements.Variant.Get(slot) == 1)
        inputs.Set(elements.Byte.Get(slot), elements.Bit.Get(slot), level >= capacity ? 1 : 0);
    if (elements.Speed.Get(slot) == 1)
        inputs.Set(elements.Byte2.Get(slot), elements.Bit2.Get(slot), level >= 0.5 * capacity ? 1 : 0);
    if (elements.Option.Get(slot) == 1)
        inputs.Set(elements.Aux1.Get(slot), elements.Aux2.Get(slot), level > 0 ? 1 : 0);
    if (elements.Area.Get(slot) == 1) {
        const bool unipolar = elements.ParamText.Get(slot) == "0";
        // In integers, so that a full tank reads the whole range: 32760, or 65520 above 32768.
        // The capacity is a whole number here.
        const long long k = static_cast<long long>(capacity);
        const long long word
            = unipolar ? std::clamp(level * 32760LL / k, 0LL, 32760LL) : level * 65520LL / k + 32768;
        state.Io.AnalogInputWords.Set(
            elements.Aux3.Get(slot), static_cast<int>(std::clamp<long long>(word, INT_MIN, INT_MAX)));
    }
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
