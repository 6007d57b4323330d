#pragma once
// Stores the armed element (PlacementKind with the values of ElementEditBuffer) into a slot of
// the element table, with the rectangle from the anchor (left and top of PlacementRect) to the
// point given, or the kind's default size when the drag was smaller than 25 x 25 pixels; some
// kinds are forced into fixed shapes. Used for new elements (the slot is ElementCount, which the
// caller advances) and for elements edited in place (their own slot and corners).

#include "morvane/scene/ElementEditBuffer.h"
#include "morvane/scene/Geometry.h"

#include <optional>

namespace morvane::scene {

struct MorvaneState;

// The default width and height of a kind for the buffer's values; nothing where the kind has
// none (or the row depends on a value outside its list). The conveyor's needs
// `conveyorDefaultSize` (ConveyorDefaultSizeFlag).
std::optional<ScenePoint> DefaultSize(int kind, const ElementEditBuffer& buffer, bool conveyorDefaultSize);

// Kinds 1 to 28 are stored; any other PlacementKind stores nothing. Afterwards PlacementKind is
// 0, PlacementDragFlag is 0 and the right and bottom of PlacementRect hold the point used.
void PlaceElement(MorvaneState& state, int x2, int y2, int slot);

} // namespace morvane::scene
