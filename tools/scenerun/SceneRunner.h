#pragma once
// Morvane without a display: a scene file opened as the Open command opens it, the Simulation
// and RUN commands, then ticks that each run the view's timer tick (its exchange with the PLC
// replaced by values the caller sets) and one paint. Used by scenerun, scene-render and the
// simulation's tests.

#include "morvane/render/BitmapBlitter.h"
#include "morvane/scene/MorvaneState.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"

#include <array>
#include <memory>
#include <ostream>
#include <string>

namespace platform {
class App;
}

namespace morvane::window {
class CMorvaneView;
}

namespace scenerun {

class RunnerHooks;
class RunnerDialogs;

class SceneRunner {
public:
    static constexpr int ClientWidth = 1024;
    static constexpr int ClientHeight = 800;
    static constexpr int AnalogOutputBytes = 88;

    // Message boxes shown from Open onward are written to `boxes` as "BOX: text" lines (line
    // breaks as the two characters \n) and answered with their default button.
    SceneRunner(platform::App& app, std::ostream& boxes);
    ~SceneRunner();
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;

    // Opens the file, then Simulation and RUN. False when Open could not open it or found no
    // header word; `error` then holds the box's text and nothing was written to `boxes`.
    bool Start(const std::string& path, std::string& error);
    // Opens the file only (the scene stays in edit mode).
    bool Open(const std::string& path, std::string& error);

    // What the PLC side sends at the next ticks: output byte b (0-7) and analog output word
    // `address` (0-87), kept until changed.
    void SetOutputByte(int b, int value);
    int OutputByte(int b) const;
    void SetAnalogOutput(int address, int value);

    void Press(int x, int y);
    void Release(int x, int y);

    // The timer tick in RUN (the exchange with the values set, then the plant's step) and one
    // paint of the whole scene.
    void Tick();
    // A paint alone, as the program paints outside the tick.
    void Paint();

    const platform::Image& Picture() const { return picture_; }
    // Every picture drawn from now on is appended to `record` (nullptr stops).
    void Record(std::vector<morvane::render::BlitRecord>* record);
    morvane::scene::MorvaneState& State() { return state_; }
    const morvane::scene::MorvaneState& State() const { return state_; }

private:
    platform::App& app_;
    morvane::scene::MorvaneState state_;
    platform::PictureRegistry pictures_;
    std::unique_ptr<RunnerDialogs> dialogs_;
    std::unique_ptr<RunnerHooks> hooks_;
    std::unique_ptr<morvane::window::CMorvaneView> view_;
    std::array<int, 8> outputBytes_ {};
    std::array<int, AnalogOutputBytes> analogOutputs_ {};
    platform::Image picture_;
};

} // namespace scenerun
