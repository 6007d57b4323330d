#pragma once
// Draws one step of a pulse output's live trace into its frame on the panel, as the engine
// reports them between paints: a level step, an edge, the number of a pulse, or the strip
// drawn empty when the trace starts again at its left.

#include "platform/drawing/Dc.h"
#include "quarel/engine/plc/PlcHost.h"

namespace quarel::window {

class PulseTracePainter {
public:
    // The colour of the trace.
    static constexpr platform::Colour TraceColour = platform::Rgb(125, 125, 255);

    // Nothing for a CPU code the panel draws no frames for.
    static void Draw(platform::Dc& dc, int cpuType, const engine::PulseTraceEvent& event);
};

} // namespace quarel::window
