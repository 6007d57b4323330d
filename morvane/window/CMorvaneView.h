#pragma once
// Morvane's one view: a scroll view over a 1024 x 800 scene that composes every repaint
// off-screen (the visible part of the scene, so a scrolled view is painted whole) through the
// painter's and the simulation's passes (ViewHooks), runs the splash at its first paint, reads
// config.cfg at its initial update, and carries the scene file commands, the place-element
// commands and the placement of the armed element with the mouse.

#include "morvane/scene/ElementOperation.h"
#include "morvane/scene/MessageSink.h"
#include "morvane/scene/ModeCommands.h"
#include "morvane/scene/ModeHost.h"
#include "morvane/scene/ModeLinks.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/PictureSource.h"
#include "morvane/window/FilePictureSource.h"
#include "morvane/window/PropertyDialogRunner.h"
#include "morvane/window/ViewHooks.h"
#include "platform/windows/ScrollView.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvane::scene {
struct PlaceCommand;
}

namespace platform {
class Clipboard;
class SoundPlayer;
} // namespace platform

namespace morvane::window {

class CS5ListDlg;
class MorvaneLinks;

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
    // The mouse: in edit mode it selects, moves and resizes, draws rubber bands, places the
    // armed element and draws with the armed tool; in simulation and connection mode it
    // operates the plant's elements.
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnMouseMove(unsigned flags, platform::Point point) override;
    void OnLButtonUp(unsigned flags, platform::Point point) override;
    void OnRButtonDown(unsigned flags, platform::Point point) override;
    void OnRButtonUp(unsigned flags, platform::Point point) override;
    // The selected element's property dialog.
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    // Arrow keys nudge the selection, Delete cuts, Ctrl adds to a group, Esc disarms.
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    // A cross while something is armed, move and resize cursors over the selection.
    bool OnSetCursor(platform::Window* window, unsigned hitTest, unsigned message) override;
    // An erase, a wheel turn or a scroll disarms the drawing tool, whose outlines are on the
    // window only.
    bool OnEraseBkgnd(platform::Dc& dc) override;
    bool OnMouseWheel(unsigned flags, int delta, platform::Point point) override;
    bool OnScroll(platform::Orientation bar, unsigned code, int position, bool doScroll) override;

    // File commands. Save and Save As tell whether the scene was written (not after a failed
    // write or a cancelled file dialog).
    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // Writes the scene to `path`; false (after its message) when the file cannot be written.
    bool WriteSceneFile(const std::string& path);

    // A place-element command: the kind's dialog, and on OK the kind armed.
    void OnPlaceElement(const scene::PlaceCommand& command);
    // Clears the selection and placement state and repaints what it covered.
    void ResetEditState();
    // Whether a new element, paste or drawing object has no slot left; says so in the box.
    bool RefuseWhenFull();

    // Edit menu.
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnSelectAll();
    void OnRotateLeft() { Rotate(true); }
    void OnRotateRight() { Rotate(false); }
    void OnGridOn();
    void OnGridOff();

    // Drawing menu and colour palette.
    void OnRefresh();
    void OnDrawTool(int tool);
    void OnDrawText();
    void OnPaletteColor(std::uint32_t colour);
    void OnChooseColor();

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
    CS5ListDlg* S5ListWnd() const { return s5List_.get(); }
    // The PLC links, the tick's exchange and the S5 program (not owned; nullptr: none). They
    // are also the mode commands' links.
    void SetLinks(MorvaneLinks* links);
    // "S5 PLC program importálás".
    void OnImportS5Program();

    // A message box with the application's caption.
    void Message(std::string_view text) override;
    // Pane `index` of the frame's status bar.
    void SetPaneText(int index, std::string_view text) override;
    void EmptyClipboard() override;
    void InvalidateView(bool erase) override { Invalidate(erase); }
    void Beep() override;

private:
    void BindCommands();
    bool EditModeOn() const { return state_.Modes.EditModeFlag == 1; }
    void ReadConfiguration();
    void SetTitle(const std::string& title);
    // The scene point of a mouse position: the window point, snapped to the grid when `snap`
    // and the grid is on, plus the scroll position.
    scene::ScenePoint ScenePointOf(platform::Point point, bool snap) const;
    // Whether a left press snaps its point: with something armed, everything or a group selected.
    bool PressSnaps() const;
    void InvalidateScene(const scene::SceneRect& rect, bool erase);
    // The scene area repainted, with the background first.
    void RepaintScene(const scene::SceneRect& rect, bool erase);
    // The whole view repainted without erasing, with the background first.
    void RepaintAll();
    void PlacementPress(scene::ScenePoint p);
    void PlacementDrag(scene::ScenePoint p);
    void PlacementRelease(scene::ScenePoint p);
    // The edit-mode mouse.
    void SelectionPress(scene::ScenePoint p);
    void RubberBandStart(platform::Point window);
    // False when a resize guard ends the move.
    bool SelectionDrag(scene::ScenePoint p);
    void RubberBandDrag(platform::Point window);
    void SelectionRelease();
    void RubberBandRelease(scene::ScenePoint p);
    // The drawing tools.
    void DrawingPress(scene::ScenePoint p);
    // False when a shape dragged up or left ends the move.
    bool DrawingDrag(platform::Point window);
    void DrawingRelease(platform::Point window);
    // The rubber-band or drawing-tool outline from DrawStartPoint to `end` on the window.
    void DrawToolOutline(platform::Dc& dc, scene::ScenePoint end);
    // The run-mode mouse: an operation on the elements under the mouse, its repaint, and the
    // sent input bits it changed held for each PLC side until that side has taken them.
    void Operate(const std::function<scene::OperationRepaint(scene::ElementOperation&)>& operation);
    void ApplyRepaint(const scene::OperationRepaint& repaint);
    // The held-back releases: those whose press a tick has sent since, or all of them.
    void ApplyHeldReleases(bool sentOnly);
    // Moves the single selection, the select-all scene or the group by one key step.
    void NudgeSelection(int dx, int dy);
    void Rotate(bool left);
    // A new element in slot ElementCount, then ElementCount advanced.
    void AdvanceAfterCreation();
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
    std::unique_ptr<CS5ListDlg> s5List_;
    MorvaneLinks* plcLinks_ = nullptr;
    bool inTick_ = false;
    // A run-mode release that comes before a tick has sent its press waits for the tick after
    // the one that sends it, so that the plant and an S5 program's scan see the press (what
    // goes to Quarel or a real PLC keeps it until that side has taken it, for about two seconds
    // at most: PressHolds).
    struct HeldRelease {
        scene::ScenePoint Point;
        long long Tick = 0; // ticksRun_ when it came
    };
    long long ticksRun_ = 0;
    long long pressTick_ = -1; // ticksRun_ at the last run-mode press
    std::vector<HeldRelease> heldReleases_;
    // The next paint shows the scene although a drawing tool is armed (the edit-state reset of
    // the command that armed it, before any outline is on the window).
    bool showSceneUnderTool_ = false;
    // Where the last paint drew the placement preview, in scene pixels (empty: nowhere).
    platform::Rect previewShown_;
};

} // namespace morvane::window
