#include "morvane/simulation/ScenePasses.h"

namespace morvane::simulation {

void SimulateWorkpieces(PaintContext& context)
{
}

} // namespace morvane::simulation
