// Kind 22 in RUN: a tank keeps its level within its capacity, reports it through its level
// switches and its analog word, and shows it. Valves, pipes and falling bulk material change the
// level; the tank itself never raises it.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <algorithm>
#include <cmath>

namespace morvane::simulation {

void RunTank(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    // A capacity below 0 holds nothing, like one of 0.
    const double capacity = std::max(TankCapacity(PaintedElement(state, slot, Look::Running)), 0.0F);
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
        int word;
        // A tank that holds nothing reads empty.
        if (capacity <= 0)
            word = unipolar ? 0 : 32768;
        else if (unipolar)
            word = std::clamp(static_cast<int>(std::trunc(32760.0 / capacity * level)), 0, 32760);
        else
            word = static_cast<int>(std::trunc(65520.0 / capacity * level)) + 32768;
        state.Io.AnalogInputWords.Set(elements.Aux3.Get(slot), word);
    }
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
