#pragma once
// Where the scene painter, the plant simulation and the timer tick plug into the view. The
// view's paint composes the visible part of the scene off-screen and calls the four passes in
// this order. Timer 1 runs the links' exchange (MorvaneLinks), then OnTimerTick, and then, in
// RUN, allows the plant's step and repaints (simulation::AllowPlantStep). These do nothing until the painter
// and the simulation take their place (they reach the state through their own references).

namespace platform {
class Dc;
}

namespace morvane::window {

class ViewHooks {
public:
    virtual ~ViewHooks() = default;

    // Pass 1: the background tile, the selection frame and every live element at rest.
    virtual void DrawScene(platform::Dc& dc) { }
    // Pass 2, only while an element kind is armed: the element about to be placed.
    virtual void DrawPlacementPreview(platform::Dc& dc) { }
    // Pass 3: in RUN, one step of every live element, painted.
    virtual void SimulateElements(platform::Dc& dc) { }
    // Pass 4: in RUN, once per tick, the workpieces.
    virtual void SimulateWorkpieces(platform::Dc& dc) { }
    // Window timer 1 (100 ms at start), after the links' exchange and before the plant's step.
    virtual void OnTimerTick() { }
};

} // namespace morvane::window
