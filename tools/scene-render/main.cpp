// Draws a scene file as Morvane's view shows it in edit mode, the whole 1024 x 800 scene, to a
// PNG, without a display. Messages the scene's pictures give are written to standard error.
//   scene-render FILE.sim OUT.png
#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/ScenePasses.h"
#include "morvane/window/FilePictureSource.h"
#include "morvane/window/SceneFileReading.h"
#include "platform/Dc.h"
#include "platform/Image.h"
#include "platform/PictureRegistry.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

constexpr int SceneWidth = 1024;
constexpr int SceneHeight = 800;

struct StderrMessages : morvane::scene::MessageSink {
    void Message(std::string_view text) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: scene-render FILE.sim OUT.png\n");
        return 2;
    }
    // QImage's PNG writer wants an application; no window is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    morvane::scene::MorvaneState state;
    morvane::window::FilePictureSource pictures;
    StderrMessages messages;
    switch (morvane::window::ReadSceneFile(state, argv[1], pictures, messages)) {
    case morvane::window::SceneFileRead::CannotOpen:
        std::fprintf(stderr, "%s: %s\n", argv[1], morvane::window::CannotOpenSceneText.data());
        return 2;
    case morvane::window::SceneFileRead::NotASceneFile:
        std::fprintf(stderr, "%s: %s\n", argv[1], morvane::window::NotASceneFileText.data());
        return 2;
    case morvane::window::SceneFileRead::Read:
        break;
    }

    const morvane::render::BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    catalogue.RegisterPictures(registry);
    morvane::render::BitmapBlitter blitter(catalogue, registry);

    // The paint of the view: the background colour, then the passes.
    platform::Image scene(
        SceneWidth, SceneHeight, morvane::scene::BackgroundFill(state.Settings.BackgroundColour));
    platform::Dc dc(scene);
    morvane::simulation::PaintContext context { state, dc, blitter, nullptr };
    morvane::simulation::DrawScene(context);
    if (state.PlacementKind > 0)
        morvane::simulation::DrawPlacementPreview(context);
    morvane::simulation::SimulateElements(context);
    morvane::simulation::SimulateWorkpieces(context);

    QImage out(SceneWidth, SceneHeight, QImage::Format_RGB32);
    for (int y = 0; y < SceneHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x)
            out.setPixel(x, y, platform::Image::ToWord(scene.Pixel(x, y)));
    if (!out.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture\n", argv[2]);
        return 1;
    }
    return 0;
}
