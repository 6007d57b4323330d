#include "morvane/simulation/ScenePasses.h"

namespace morvane::simulation {

void DrawScene(PaintContext& context)
{
}

void DrawPlacementPreview(PaintContext& context)
{
}

} // namespace morvane::simulation
