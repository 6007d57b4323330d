// Draws a scene file as Morvane's view shows it in edit mode, the whole 1024 x 800 scene, to a
// PNG, without a display. Messages the scene's pictures give, and the note that the file was
// cut short or held more elements than were loaded, are written to standard error.
//   scene-render [--ticks N] [--set OP=VALUE@T]... FILE.sim OUT.png
// With --ticks the scene runs first, as scenerun runs it (Simulation, RUN, then N ticks with the
// PLC's outputs set as --set says), and the picture is the last tick's paint.
#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/ScenePasses.h"
#include "morvane/window/FilePictureSource.h"
#include "morvane/window/SceneFileReading.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/windows/App.h"
#include "tools/scenerun/RunnerArguments.h"
#include "tools/scenerun/SceneRunner.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int SceneWidth = 1024;
constexpr int SceneHeight = 800;

struct StderrMessages : morvane::scene::MessageSink {
    void Message(std::string_view text) override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

constexpr const char* Usage = "usage: scene-render [--ticks N] [--set OP=VALUE@T]... FILE.sim OUT.png\n";

bool Save(const platform::Image& scene, const char* path)
{
    QImage out(SceneWidth, SceneHeight, QImage::Format_RGB32);
    for (int y = 0; y < SceneHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x)
            out.setPixel(x, y, platform::Image::ToWord(scene.Pixel(x, y)));
    if (!out.save(QString::fromLocal8Bit(path), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture\n", path);
        return false;
    }
    return true;
}

// The scene run for some ticks as scenerun runs it; its last paint is the picture.
int RenderRunning(char** argv, long long ticks, const std::vector<scenerun::SetItem>& sets,
    const std::string& file, const char* out)
{
    int appArgc = 1;
    platform::App app(appArgc, argv, "Morvane");
    std::ostringstream boxes;
    scenerun::SceneRunner runner(app, boxes);
    std::string error;
    const bool started = runner.Start(file, error);
    std::cerr << boxes.str();
    if (!started) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return 2;
    }
    for (long long tick = 1; tick <= ticks; ++tick) {
        for (const scenerun::SetItem& set : sets)
            if (set.Tick == tick)
                scenerun::Apply(runner, set);
        runner.Tick();
    }
    return Save(runner.Picture(), out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    long long ticks = 0;
    std::vector<scenerun::SetItem> sets;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--ticks" || arg == "--set") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--ticks") {
                const auto n = scenerun::ParseTicks(value);
                if (!n) {
                    std::fprintf(stderr, "bad number of ticks %s\n%s", value.c_str(), Usage);
                    return 2;
                }
                ticks = *n;
            } else {
                const auto set = scenerun::ParseSet(value);
                if (!set) {
                    std::fprintf(stderr, "bad --set %s\n%s", value.c_str(), Usage);
                    return 2;
                }
                sets.push_back(*set);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n%s", arg.c_str(), Usage);
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2 || (!sets.empty() && ticks == 0)) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    // Opening the scene for a run moves the working folder to the scene's; a relative picture
    // path means the folder the tool was started in.
    std::error_code error;
    const std::string out = std::filesystem::absolute(files[1], error).string();
    if (error) {
        std::fprintf(stderr, "%s: %s\n", files[1].c_str(), error.message().c_str());
        return 2;
    }
    // QImage's PNG writer wants an application; no window is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (ticks > 0)
        return RenderRunning(argv, ticks, sets, files[0], out.c_str());
    QGuiApplication app(argc, argv);

    morvane::scene::MorvaneState state;
    morvane::window::FilePictureSource pictures;
    StderrMessages messages;
    using morvane::window::SceneFileRead;
    const SceneFileRead read = morvane::window::ReadSceneFile(state, files[0], pictures, messages);
    if (const std::string_view message = morvane::window::SceneFileReadMessage(read); !message.empty())
        std::fprintf(stderr, "%s: %s\n", files[0].c_str(), std::string(message).c_str());
    // A file cut short, or holding more than 100 elements, is drawn as Open shows it.
    if (read != SceneFileRead::Read && read != SceneFileRead::Incomplete
        && read != SceneFileRead::TooManyElements)
        return 2;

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

    return Save(scene, out.c_str()) ? 0 : 1;
}
