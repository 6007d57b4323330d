#pragma once
// What the drawing passes share while they paint one repaint: the program's state, the paint's
// off-screen device context (scene coordinates: the scroll origin is already applied), the
// built-in pictures and the sound output.

#include "morvane/render/BitmapBlitter.h"
#include "morvane/scene/MorvaneState.h"
#include "platform/drawing/Dc.h"

namespace platform {
class SoundPlayer;
}

namespace morvane::simulation {

struct PaintContext {
    scene::MorvaneState& State;
    platform::Dc& Dc;
    render::BitmapBlitter& Blitter;
    // Sound elements play through it; none in tests that do not listen.
    platform::SoundPlayer* Sound = nullptr;
};

} // namespace morvane::simulation
