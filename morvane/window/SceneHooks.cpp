#include "morvane/window/SceneHooks.h"

#include "morvane/simulation/ScenePasses.h"

namespace morvane::window {

namespace {

const render::BitmapCatalogue& Registered(
    const render::BitmapCatalogue& catalogue, platform::PictureRegistry& pictures)
{
    catalogue.RegisterPictures(pictures);
    return catalogue;
}

} // namespace

SceneHooks::SceneHooks(scene::MorvaneState& state, platform::PictureRegistry& pictures, bool sound)
    : state_(state)
    , blitter_(Registered(catalogue_, pictures), pictures)
    , sound_(sound ? std::make_unique<platform::SoundPlayer>() : nullptr)
{
}

void SceneHooks::DrawScene(platform::Dc& dc)
{
    simulation::PaintContext context { state_, dc, blitter_, sound_.get() };
    simulation::DrawScene(context);
}

void SceneHooks::DrawPlacementPreview(platform::Dc& dc)
{
    simulation::PaintContext context { state_, dc, blitter_, sound_.get() };
    simulation::DrawPlacementPreview(context);
}

void SceneHooks::SimulateElements(platform::Dc& dc)
{
    simulation::PaintContext context { state_, dc, blitter_, sound_.get() };
    simulation::SimulateElements(context);
}

void SceneHooks::SimulateWorkpieces(platform::Dc& dc)
{
    simulation::PaintContext context { state_, dc, blitter_, sound_.get() };
    simulation::SimulateWorkpieces(context);
}

} // namespace morvane::window
