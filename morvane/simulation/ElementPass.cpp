#include "morvane/simulation/ScenePasses.h"

namespace morvane::simulation {

void SimulateElements(PaintContext& context)
{
}

} // namespace morvane::simulation
