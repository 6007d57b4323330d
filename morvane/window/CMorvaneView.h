#pragma once
// Morvane's one view: a scroll view over a 1024 x 800 scene that composes every repaint
// off-screen (the visible part of the scene, so a scrolled view is painted whole) through the
// painter's and the simulation's passes (ViewHooks), runs the splash at its first paint, reads
// config.cfg at its initial update, and carries the scene file commands, the place-element
// commands and the placement of the armed element with the mouse.

#include "morvane/scene/MessageSink.h"
#include "morvane/scene/ModeCommands.h"
#include "morvane/scene/ModeHost.h"
#include "morvane/scene/ModeLinks.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PictureSource.h"
#include "morvane/window/FilePictureSource.h"
#include "morvane/window/PropertyDialogRunner.h"
#include "morvane/window/ViewHooks.h"
#include "platform/ScrollView.h"

#include <memory>
#include <string>

namespace morvane::scene {
struct PlaceCommand;
}

namespace platform {
class Clipboard;
class SoundPlayer;
} // namespace platform

namespace morvane::window {

class CMorvaneView : public platform::ScrollView, public scene::MessageSink, public scene::ModeHost {
public:
    static constexpr int TimerId = 1;
    static constexpr unsigned TimerMilliseconds = 100;
    static constexpr const char* SceneFilter
        = "Archivos Morvane (*.sim)|*.sim|Todos los archivos (*.*) |*.*||";

    // `startFolder` is the folder the program started in, where config.cfg lives.
    CMorvaneView(platform::App& app, scene::MorvaneState& state, std::string startFolder);
    ~CMorvaneView() override;

    // Who paints and simulates, who runs the property dialogs, where pictures come from. The
    // view keeps the pointers; nullptr brings back its own.
    void SetHooks(ViewHooks* hooks);
    void SetPropertyDialogs(PropertyDialogRunner* dialogs);
    void SetPictureSource(scene::PictureSource* pictures);
    // The PLC links behind the mode commands and the settings dialog; nullptr: none.
    void SetModeLinks(scene::ModeLinks* links);
    // The clipboard the mode commands empty (not owned; may be none).
    void SetClipboard(platform::Clipboard* clipboard);

    scene::MorvaneState& State() { return state_; }

    // Without `readConfiguration` the settings keep their defaults and no box is shown (the
    // headless runner).
    void OnInitialUpdate(bool readConfiguration = true);
    void OnDraw(platform::Dc& dc) override;
    void OnTimer(int id) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnMouseMove(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;

    // File commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    // Writes the scene to ScenePath; false (after its message) when the file cannot be written.
    bool WriteSceneFile();

    // A place-element command: the kind's dialog, and on OK the kind armed.
    void OnPlaceElement(const scene::PlaceCommand& command);
    // Clears the selection and placement state and repaints what it covered.
    void ResetEditState();
    // Whether a new element, paste or drawing object has no slot left; says so in the box.
    bool RefuseWhenFull();

    // The operating modes and RUN/STOP, carried out by ModeCommands with this view as its host.
    scene::ModeCommands Modes();
    void OnModeEdit() { Modes().OnModeEdit(); }
    void OnModeSimulation() { Modes().OnModeSimulation(); }
    void OnRun() { Modes().OnRun(); }
    void OnStop() { Modes().OnStop(); }
    // File menu "Beállítások": the settings dialog of the links, then a repaint.
    void OnSettings();

    void OnDigitalAnalyzer();
    void OnAnalogAnalyzer();
    platform::Window* DigitalAnalyzerWnd() const { return digitalAnalyzer_.get(); }
    platform::Window* AnalogAnalyzerWnd() const { return analogAnalyzer_.get(); }
    platform::Window* S5ListWnd() const { return s5List_.get(); }

    // A message box with the application's caption.
    void Message(std::string_view text) override;
    // Pane `index` of the frame's status bar.
    void SetPaneText(int index, std::string_view text) override;
    void EmptyClipboard() override;
    void InvalidateView(bool erase) override { Invalidate(erase); }
    void Beep() override;

private:
    void BindCommands();
    void ReadConfiguration();
    void SetTitle(const std::string& title);
    // The scene point of a mouse position: the window point, snapped to the grid when `snap`
    // and the grid is on, plus the scroll position.
    scene::ScenePoint ScenePointOf(platform::Point point, bool snap) const;
    void InvalidateScene(const scene::SceneRect& rect, bool erase);
    void PlacementPress(scene::ScenePoint p);
    void PlacementDrag(scene::ScenePoint p);
    void PlacementRelease(scene::ScenePoint p);
    // The last steps of Open: every tool and selection disarmed, the whole scene repainted.
    void EndOfOpen();

    scene::MorvaneState& state_;
    std::string startFolder_;
    ViewHooks ownHooks_;
    ViewHooks* hooks_ = &ownHooks_;
    ProgramPropertyDialogs ownDialogs_;
    PropertyDialogRunner* dialogs_ = &ownDialogs_;
    FilePictureSource ownPictures_;
    scene::PictureSource* pictures_ = &ownPictures_;
    scene::ModeLinks noLinks_;
    scene::ModeLinks* links_ = &noLinks_;
    platform::Clipboard* clipboard_ = nullptr;
    std::unique_ptr<platform::SoundPlayer> sound_;
    std::unique_ptr<platform::Window> digitalAnalyzer_;
    std::unique_ptr<platform::Window> analogAnalyzer_;
    std::unique_ptr<platform::Window> s5List_;
};

} // namespace morvane::window
