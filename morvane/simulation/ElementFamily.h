#pragma once
// One element family's part in the drawing passes. The scene painter, the placement preview and
// the element pass dispatch on the element's kind (and, for kind 19, on its subtype group) to
// the family:
//
//   Paint  draws the element from its columns: at rest (the scene painter, outside RUN), as the
//          preview (the edit buffer over the placement rectangle) or running (in RUN: its
//          Counter column and its state - the inputs it drives, the outputs it follows, the words
//          it shows - choose the frame it shows). The element pass calls it after the element's
//          step, with PaintedElement(state, slot, Look::Running).
//   Run    in RUN, one step of the element of a slot, which then paints it (through Paint, or
//          through the family's finer painters where the step and the pictures interleave).
//
// A family without Run is only painted in RUN.

#include "morvane/simulation/PaintContext.h"
#include "morvane/simulation/PaintedElement.h"

namespace morvane::simulation {

struct ElementFamily {
    void (*Paint)(PaintContext& context, PaintedElement& element) = nullptr;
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
