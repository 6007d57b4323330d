#include "tools/scenerun/SceneRunner.h"

#include "morvane/scene/SceneFile.h"
#include "morvane/window/CMorvaneView.h"
#include "morvane/window/SceneHooks.h"
#include "platform/dialogs/CommonDialogHandler.h"
#include "platform/drawing/Dc.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBoxHandler.h"

#include <optional>

namespace scenerun {

namespace {

constexpr std::string_view CannotRead = "No se puede abrir el archivo para leer el programa";
constexpr std::string_view NotASceneFile = "El archivo no es valido";

int DefaultButton(platform::MessageButtons buttons)
{
    switch (buttons) {
    case platform::MessageButtons::YesNo:
    case platform::MessageButtons::YesNoCancel:
        return platform::IDYES;
    case platform::MessageButtons::RetryCancel:
        return platform::IDRETRY;
    case platform::MessageButtons::AbortRetryIgnore:
        return platform::IDABORT;
    case platform::MessageButtons::Ok:
    case platform::MessageButtons::OkCancel:
        break;
    }
    return platform::IDOK;
}

} // namespace

// The view's passes as the program has them; the tick's exchange takes the runner's values in
// place of a peer's text and packs the inputs, and touches no clipboard.
class RunnerHooks : public morvane::window::SceneHooks {
public:
    RunnerHooks(morvane::scene::MorvaneState& state, platform::PictureRegistry& pictures,
        const std::array<int, 8>& outputBytes,
        const std::array<int, SceneRunner::AnalogOutputBytes>& analogOutputs)
        : SceneHooks(state, pictures, false)
        , state_(state)
        , outputBytes_(outputBytes)
        , analogOutputs_(analogOutputs)
    {
    }

    void OnTimerTick() override
    {
        morvane::scene::PlantIo& io = state_.Io;
        for (int k = 0; k < 8; ++k)
            io.OutputByteImage.Set(k, outputBytes_[static_cast<std::size_t>(k)]);
        io.UnpackOutputBytes();
        for (int address = 0; address < SceneRunner::AnalogOutputBytes; address += 2)
            io.AnalogOutputWords.Set(address, analogOutputs_[static_cast<std::size_t>(address)]);
        io.PackInputBytes();
    }

private:
    morvane::scene::MorvaneState& state_;
    const std::array<int, 8>& outputBytes_;
    const std::array<int, SceneRunner::AnalogOutputBytes>& analogOutputs_;
};

// Boxes are written out and answered with their default button; the file dialog of Open
// answers with the runner's file.
class RunnerDialogs final : public platform::MessageBoxHandler, public platform::CommonDialogHandler {
public:
    explicit RunnerDialogs(std::ostream& boxes)
        : boxes_(boxes)
    {
    }

    std::string path;
    bool opening = false;
    std::optional<std::string> openFailure;

    int Show(const platform::MessageBoxRequest& request, platform::ModalLoop&) override
    {
        if (opening && (request.Text == CannotRead || request.Text == NotASceneFile)) {
            openFailure = request.Text;
        } else {
            std::string line = "BOX: ";
            for (const char c : request.Text) {
                if (c == '\n')
                    line += "\\n";
                else if (c != '\r')
                    line += c;
            }
            boxes_ << line << '\n';
        }
        return DefaultButton(request.Buttons);
    }

    std::optional<platform::FileDialogAnswer> ShowFileDialog(
        const platform::FileDialogRequest&, platform::ModalLoop&) override
    {
        return platform::FileDialogAnswer { path, {} };
    }
    std::optional<platform::Colour> ShowColourDialog(platform::Colour initial, platform::ModalLoop&) override
    {
        return initial;
    }

private:
    std::ostream& boxes_;
};

SceneRunner::SceneRunner(platform::App& app, std::ostream& boxes)
    : app_(app)
    , dialogs_(std::make_unique<RunnerDialogs>(boxes))
    , picture_(ClientWidth, ClientHeight)
{
    app_.SetMessageBoxHandler(dialogs_.get());
    app_.SetCommonDialogHandler(dialogs_.get());
    hooks_ = std::make_unique<RunnerHooks>(state_, pictures_, outputBytes_, analogOutputs_);
    view_ = std::make_unique<morvane::window::CMorvaneView>(app_, state_, std::string("."));
    view_->SetHooks(hooks_.get());
    view_->SetClientSize({ ClientWidth, ClientHeight });
    // No splash, no config.cfg: the settings keep their defaults and no box is shown.
    state_.SplashDoneFlag = 1;
    view_->OnInitialUpdate(false);
}

SceneRunner::~SceneRunner()
{
    view_.reset();
    hooks_.reset();
    app_.SetMessageBoxHandler(nullptr);
    app_.SetCommonDialogHandler(nullptr);
}

bool SceneRunner::Open(const std::string& path, std::string& error)
{
    dialogs_->path = path;
    dialogs_->opening = true;
    dialogs_->openFailure.reset();
    view_->OnFileOpen();
    dialogs_->opening = false;
    if (dialogs_->openFailure) {
        error = *dialogs_->openFailure;
        return false;
    }
    return true;
}

bool SceneRunner::Start(const std::string& path, std::string& error)
{
    if (!Open(path, error))
        return false;
    view_->OnModeSimulation();
    view_->OnRun();
    return true;
}

void SceneRunner::SetOutputByte(int b, int value)
{
    if (b >= 0 && b < static_cast<int>(outputBytes_.size()))
        outputBytes_[static_cast<std::size_t>(b)] = value;
}

int SceneRunner::OutputByte(int b) const
{
    return b >= 0 && b < static_cast<int>(outputBytes_.size()) ? outputBytes_[static_cast<std::size_t>(b)]
                                                               : 0;
}

void SceneRunner::SetAnalogOutput(int address, int value)
{
    if (address >= 0 && address < AnalogOutputBytes)
        analogOutputs_[static_cast<std::size_t>(address)] = value;
}

void SceneRunner::Press(int x, int y)
{
    view_->OnLButtonDown(0, { x, y });
}

void SceneRunner::Release(int x, int y)
{
    view_->OnLButtonUp(0, { x, y });
}

void SceneRunner::Tick()
{
    view_->OnTimer(morvane::window::CMorvaneView::TimerId);
    Paint();
}

void SceneRunner::Record(std::vector<morvane::render::BlitRecord>* record)
{
    hooks_->Blitter().SetRecord(record);
}

void SceneRunner::Paint()
{
    platform::Dc dc(picture_);
    view_->OnDraw(dc);
}

} // namespace scenerun
