// Kind 14 in RUN: a custom element shows the user picture of its bit's state, a photo its one
// picture; both go back on every pass to the RUN-start edges of each axis they may not enlarge.
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

void RunCustomElement(PaintContext& context, int slot)
{
    scene::ElementTable& elements = context.State.Elements;
    if (elements.Aux2.Get(slot) == 0) {
        elements.X1.Set(slot, elements.RunX1.Get(slot));
        elements.X2.Set(slot, elements.RunX2.Get(slot));
    }
    if (elements.Aux3.Get(slot) == 0) {
        elements.Y1.Set(slot, elements.RunY1.Get(slot));
        elements.Y2.Set(slot, elements.RunY2.Get(slot));
    }
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
