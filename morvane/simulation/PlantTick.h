#pragma once
// The plant's half of timer 1's tick: in RUN, in simulation or connection mode, the tick lets the
// next paint make one workpiece step and repaints the view, whose paint then runs the element pass
// and the workpiece pass. The view's OnTimer runs the exchange with the PLC side first (ViewHooks)
// and then this.

#include "morvane/scene/MorvaneState.h"

namespace morvane::simulation {

// True in RUN in simulation or connection mode: the view is to be repainted (so the plant moves
// one step). Sets WorkpieceTickFlag when the scene holds a live element and a workpiece.
bool AllowPlantStep(scene::MorvaneState& state);

} // namespace morvane::simulation
