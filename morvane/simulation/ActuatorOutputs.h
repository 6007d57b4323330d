#pragma once
// The two PLC outputs of a kind-19 element as its running blocks read them: the first (extend,
// suction, grip, start) on columns 1400 and 1600, the second (retract, blow-off, open, stop) on
// columns 1500 and 1700.

#include "morvane/scene/MorvaneState.h"

namespace morvane::simulation {

struct ActuatorOutputs {
    int First = 0;
    int Second = 0;
};

// The outputs as the PLC sets them. An output that the element's dialog records as not in use
// (column 2500: 1 the first, plus 10 the second) reads 0: its address fields keep their
// defaults and may name an output that drives something else.
ActuatorOutputs UsedOutputs(const scene::MorvaneState& state, int slot);

} // namespace morvane::simulation
