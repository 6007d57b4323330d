#pragma once
// Morvane's application: its start (the registration switches, then the frame with the view,
// whose initial update reads config.cfg), its about box, and the objects that live as long as
// the program: the state, the settings store, the pictures.

#include "morvane/scene/MorvaneState.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/services/Settings.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class App;
}

namespace morvane::window {

class CMainFrame;
class CMorvaneView;

struct MorvaneOptions {
    std::string StartFolder = "."; // where config.cfg is read
    std::string SettingsFolder; // empty: the user's configuration folder
};

class SceneHooks;
class MorvaneLinks;

class CMorvaneApp {
public:
    CMorvaneApp(platform::App& app, MorvaneOptions options);
    ~CMorvaneApp();
    CMorvaneApp(const CMorvaneApp&) = delete;
    CMorvaneApp& operator=(const CMorvaneApp&) = delete;

    // False when the program is to end at once (a registration switch was handled).
    bool InitInstance(std::string_view commandLine);
    // Command 57664.
    void OnAppAbout();

    scene::MorvaneState& State() { return state_; }
    platform::Settings& Settings() { return settings_; }
    platform::PictureRegistry& Pictures() { return pictures_; }
    // The system clipboard, through which the plant's I/O is exchanged.
    platform::Clipboard& Clipboard() { return *clipboard_; }
    CMainFrame* Frame() const { return frame_.get(); }
    CMorvaneView* View() const { return view_.get(); }
    SceneHooks* Hooks() const { return hooks_.get(); }
    MorvaneLinks* Links() const { return links_.get(); }

private:
    platform::App& app_;
    MorvaneOptions options_;
    scene::MorvaneState state_;
    platform::Settings settings_;
    platform::PictureRegistry pictures_;
    std::unique_ptr<platform::Clipboard> clipboard_;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<SceneHooks> hooks_;
    std::unique_ptr<CMorvaneView> view_;
    std::unique_ptr<MorvaneLinks> links_;
};

} // namespace morvane::window
