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

// The outputs as the PLC sets them. An output reads 0 only where the element's dialog records
// the other one alone as in use (column 2500: 1 the first, 10 the second): the unticked one's
// address fields keep their defaults and may name an output that drives something else. Any
// other value, 11 and 0 among them (no dialog writes 0, but hand-made files hold it), reads both.
ActuatorOutputs UsedOutputs(const scene::MorvaneState& state, int slot);

} // namespace morvane::simulation
