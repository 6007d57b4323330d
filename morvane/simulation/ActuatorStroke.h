#pragma once
// The stroke of the linear actuators (kind 19 below subtype 100): the StrokeCounter moved out and
// back from the extend and retract outputs, with the two latches that keep a bistable valve's
// motion going and return a monostable one on its own.

#include "morvane/scene/MorvaneState.h"

namespace morvane::simulation {

struct StrokeSteps {
    int Out = 0;
    int Back = 0;
};

// The steps of a pneumatic subtype (11 to 28) from its speed out (column 2600) and the speed
// back of its parameter text; 0 and 0 for any other subtype.
StrokeSteps PneumaticSteps(int subtype, int speedOut, int speedBack);
// 110 for the symbol views (11, 12, 21, 22), 350 for every other subtype.
int StrokeLimit(int subtype);

// The latch rule of a pneumatic valve kind, at the end of the actuator's own block.
void ApplyValveLatchRule(scene::MorvaneState& state, int slot);
// One stroke update: out while the extend output alone is on or the extend latch holds, then
// back while the retract output alone is on or the retract latch holds. An output the dialog
// records as not in use counts as off.
void UpdateStroke(scene::MorvaneState& state, int slot, StrokeSteps steps);

} // namespace morvane::simulation
