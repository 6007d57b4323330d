// Kind 14 in RUN: a custom element shows the user picture of its bit's state, a photo its one
// picture; both go back on every pass to the RUN-start edges of each axis they may not enlarge.
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

void RunCustomElement(PaintContext& context, int slot)
{
    KeepToAllowedDirections(context.State.Elements, slot);
    PaintRunning(context, slot);
}

} // namespace morvane::simulation
