#pragma once
// The drawing passes of one repaint, in the order the view calls them, each into the paint's
// off-screen device context:
//   DrawScene             the background tile, the selection frame, the drawing objects and,
//                         outside RUN, every live element at rest;
//   DrawPlacementPreview  while an element kind is armed: the element about to be placed;
//   SimulateElements      in RUN (simulation or connection mode): one step of every live
//                         element, painted in its new state;
//   SimulateWorkpieces    in RUN: the step of the workpieces the tick allowed, painted.

#include "morvane/simulation/PaintContext.h"

namespace morvane::simulation {

void DrawScene(PaintContext& context);
void DrawPlacementPreview(PaintContext& context);
void SimulateElements(PaintContext& context);
void SimulateWorkpieces(PaintContext& context);

} // namespace morvane::simulation
