#pragma once
// One element family's part in the three drawing passes. The scene painter, the placement
// preview and the element pass dispatch on the element's kind (and, for kind 19, on its subtype
// group) to the family's functions; a family that has none for a pass draws nothing there.

#include "morvane/simulation/PaintContext.h"
#include "platform/Geometry.h"

namespace morvane::simulation {

struct ElementFamily {
    // Outside RUN: the element of `slot` at rest, from its columns.
    void (*PaintRest)(PaintContext& context, int slot) = nullptr;
    // While placing: the element the armed tool is about to place, from ElementEditBuffer with
    // PlacementKind as its kind, stretched over `rect` (left, top = the press point; right,
    // bottom = the drag point, possibly less than left or top).
    void (*PaintPreview)(PaintContext& context, const platform::Rect& rect) = nullptr;
    // In RUN: one step of the element of `slot`, then its picture in the new state.
    void (*Run)(PaintContext& context, int slot) = nullptr;
};

// The groups kind 19 splits into, tested in this order on its subtype (column 2400).
enum class ActuatorGroup {
    Linear, // below 100: cylinders, pneumatic and electric axes, aluminium profiles
    SuctionCup, // 100
    Gripper, // 300
    Machine, // 400
    Rotary, // 200 to 299
    None, // any other subtype
};

ActuatorGroup ActuatorGroupOf(int subtype);

// The family of a plant element kind (1 to 28; kind 19 by its subtype), or nullptr for a kind
// without one (drawing objects, unknown kinds, a kind-19 subtype outside every group).
const ElementFamily* FamilyOf(int kind, int subtype);

} // namespace morvane::simulation
