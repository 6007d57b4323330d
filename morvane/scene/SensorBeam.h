#pragma once
// The repaint area of a selected optical slot sensor or reflective colour sensor reaches out
// over its beam: on the side named by column 2300 (0 right, 1 left, 2 top, 3 bottom) by its
// range (column 2200) plus the area's own width (sides 0 and 1) or height (sides 2 and 3).

#include "morvane/scene/ElementTable.h"
#include "morvane/scene/Geometry.h"

namespace morvane::scene {

// The area widened over the beam of the element in `slot`; unchanged for other kinds.
SceneRect BeamWidened(SceneRect area, const ElementTable& table, int slot);

} // namespace morvane::scene
