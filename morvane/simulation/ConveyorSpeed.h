#pragma once
// How far a conveyor moves in one tick: its belt (the counter that steps its stripes) and the
// workpieces on it, in pixels. By the speed slider the belt steps Speed / 10 and the
// workpieces Speed / 12, each at least 1. With the analog option the speed word gives the
// belt's step, and the workpieces keep the slider's ratio to it (10 to 12), so that they
// stand where the word stops the motor: the belt's step of 1 at word 0 carries nothing.

namespace morvane::scene {
struct MorvaneState;
}

namespace morvane::simulation {

int BeltStep(const scene::MorvaneState& state, int slot);
int WorkpieceStep(const scene::MorvaneState& state, int slot);

} // namespace morvane::simulation
