#include "morvane/scene/ElementType.h"
#include "morvane/simulation/ElementFamily.h"
#include "morvane/simulation/ScenePasses.h"

namespace morvane::simulation {

void SimulateElements(PaintContext& context)
{
    scene::MorvaneState& state = context.State;
    if (!state.Modes.InRunMode() || state.Modes.RunFlag != 1)
        return;
    scene::ElementTable& elements = state.Elements;
    // Pipes start every pass empty, deleted ones too; the flow reaches them again in slot order.
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
        if (elements.Type.Get(slot) == scene::ElementType::Pipe)
            elements.Counter.Set(slot, 0);
    for (elements.CurrentSlot = 0; elements.CurrentSlot < scene::ElementTable::SlotCount;
         ++elements.CurrentSlot) {
        const int slot = elements.CurrentSlot;
        if (!elements.IsLive(slot))
            continue;
        const ElementFamily* family = FamilyOf(elements.Type.Get(slot), elements.Variant.Get(slot));
        if (family && family->Run) {
            family->Run(context, slot);
        } else if (family && family->Paint) {
            // A family without a step of its own shows the picture its state chooses.
            PaintedElement element(state, slot, Look::Running);
            family->Paint(context, element);
        }
    }
}

} // namespace morvane::simulation
