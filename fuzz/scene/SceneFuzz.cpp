// Scene files (*.sim) as Open reads them: the bytes decoded (UTF-8 or the old code page), the
// header and records read and loaded into the slots with their pictures, then one paint of the
// view in edit mode and, when the input asks, a few steps of the plant in RUN.
//
// Input: a byte of choices (bit 0: RUN; the byte also sets the PLC's outputs in RUN), then the
// file's bytes, read as fuzz/support/SceneInput.h says.

#include "fuzz/support/SceneInput.h"
#include "fuzz/support/Toolkit.h"
#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/ModeCommands.h"
#include "morvane/simulation/PlantTick.h"
#include "morvane/simulation/ScenePasses.h"

#include <cstdint>
#include <memory>
#include <string>

using namespace morvane;

namespace {

struct Painter {
    render::BitmapCatalogue Catalogue;
    platform::PictureRegistry Registry;
    std::unique_ptr<render::BitmapBlitter> Blitter;
    Painter()
    {
        Catalogue.RegisterPictures(Registry);
        Blitter = std::make_unique<render::BitmapBlitter>(Catalogue, Registry);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartToolkit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Painter painter;
    // A dozen records are enough to reach every path; larger scenes only slow the search down.
    if (size < 1 || size > 1200)
        return 0;
    const int choices = data[0];
    const auto state = std::make_unique<scene::MorvaneState>();
    // A file cut short shows its whole records, which run as any others.
    const window::SceneFileRead read = fuzzing::ReadScene(*state, data + 1, size - 1);
    if (read != window::SceneFileRead::Read && read != window::SceneFileRead::Incomplete)
        return 0;

    // The view's paint, on a small window at the scene's origin: elements beyond it run their
    // painters all the same, clipped.
    static platform::Image composed(64, 48);
    const auto paint = [&] {
        composed.Fill(scene::BackgroundFill(state->Settings.BackgroundColour));
        platform::Dc dc(composed);
        simulation::PaintContext context { *state, dc, *painter.Blitter, nullptr };
        simulation::DrawScene(context);
        simulation::SimulateElements(context);
        simulation::SimulateWorkpieces(context);
    };
    paint();
    if (choices & 1) {
        // Simulation mode and RUN as the commands set them, the PLC's outputs from the choices,
        // a few ticks, and back to edit mode.
        scene::ModeHost host;
        scene::ModeLinks links;
        scene::ModeCommands modes(*state, host, links);
        modes.OnModeSimulation();
        modes.OnRun();
        for (int tick = 0; tick < 3; ++tick) {
            for (int k = 0; k < scene::PlantIo::PackedByteCount; ++k)
                state->Io.OutputByteImage.Set(k, (choices * (k + tick + 1) * 37) & 0xFF);
            state->Io.UnpackOutputBytes();
            simulation::AllowPlantStep(*state);
            paint();
        }
        modes.OnStop();
        modes.OnModeEdit();
    }
    return 0;
}
