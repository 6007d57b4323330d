#pragma once
// The view's passes and its timer tick, handed to the scene painter, the element pass and the
// workpiece pass with the pictures and the sound they draw and play with.

#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/window/ViewHooks.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/sound/SoundPlayer.h"

#include <memory>

namespace morvane::window {

class SceneHooks : public ViewHooks {
public:
    // The catalogue's pictures are registered into `pictures`, which must outlive the hooks.
    // Without `sound` the sound signals stay silent (the headless runner).
    SceneHooks(scene::MorvaneState& state, platform::PictureRegistry& pictures, bool sound = true);

    void DrawScene(platform::Dc& dc) override;
    void DrawPlacementPreview(platform::Dc& dc) override;
    void SimulateElements(platform::Dc& dc) override;
    void SimulateWorkpieces(platform::Dc& dc) override;

    render::BitmapBlitter& Blitter() { return blitter_; }

private:
    scene::MorvaneState& state_;
    render::BitmapCatalogue catalogue_;
    render::BitmapBlitter blitter_;
    std::unique_ptr<platform::SoundPlayer> sound_;
};

} // namespace morvane::window
