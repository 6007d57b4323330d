// The scene file commands of the view: New, Open, Save and Save As.
#include "morvane/window/CMorvaneView.h"
#include "morvane/window/SceneFileReading.h"

#include "base/ReplaceFile.h"
#include "morvane/scene/SceneEdits.h"
#include "morvane/scene/SceneFile.h"
#include "morvane/scene/SceneLoader.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/windows/App.h"

namespace morvane::window {
namespace {

constexpr std::string_view NewQuestion = "Kilépés a dokumentumból!\n\nÚj üres lapot akar létrehozni?";
constexpr std::string_view SaveFirstQuestion = "Szeretné menteni a betöltés előtt?";
constexpr std::string_view CannotWrite = "No se puede guardar el programa de simulación";
// The speed of a scene that New empties.
constexpr int NewSceneSpeed = 50;

std::string TitleFor(const std::string& path)
{
    return "Morvane - [" + path + "]";
}

void ClearSelectionFlags(scene::SelectionState& selection)
{
    selection.OneSelectedFlag = 0;
    selection.RubberBandFlag = 0;
    selection.GroupFlag = 0;
    selection.GroupModeFlag = 0;
}

} // namespace

void CMorvaneView::OnFileNew()
{
    const bool hadElements = state_.Elements.HasAnyType();
    if (hadElements) {
        // Only an edit is asked about. No keeps the scene, its file and its title as they were:
        // Save still writes that file.
        if (scene::SceneEdited(state_)
            && GetApp().MessageBox(
                   NewQuestion, {}, platform::MessageButtons::YesNo, platform::MessageIcon::Stop)
                != platform::IDYES)
            return;
        scene::ClearScene(state_, NewSceneSpeed);
    } else {
        state_.Settings.BackgroundColour = 1;
    }
    // Nothing of the scene before is sent from the new one.
    state_.Io.ClearInputs();
    scene::SceneSaved(state_);
    // Save now asks for a name, and the title names no file.
    state_.ScenePath = scene::UntitledScenePath;
    SetTitle("Morvane");
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    ClearSelectionFlags(state_.Edit.Selection);
    state_.BackgroundRepaintFlag = 1;
    Invalidate(false);
}

void CMorvaneView::OnFileOpen()
{
    platform::FileDialog dialog(
        GetApp(), true, {}, state_.ScenePath, platform::OFN_HIDEREADONLY, SceneFilter);
    if (dialog.DoModal() != platform::IDOK) {
        EndOfOpen();
        return;
    }
    const bool hadElements = state_.Elements.HasAnyType();
    if (hadElements) {
        // Only an edit is asked about. A save that does not happen (its write failed, or its
        // Save As was cancelled) stops the load as Cancel does: the scene is not given up unsaved.
        if (scene::SceneEdited(state_)) {
            const int answer = GetApp().MessageBox(SaveFirstQuestion, "Morvane",
                platform::MessageButtons::YesNoCancel, platform::MessageIcon::Exclamation);
            if (answer == platform::IDCANCEL || (answer == platform::IDYES && !OnFileSave()))
                return;
        }
        scene::ClearScene(state_, 0);
    }
    // Nothing of the scene before is sent from the one opened.
    state_.Io.ClearInputs();

    // A file that is refused, cut short or holds more than the scene takes never becomes the
    // scene's file, so no Save writes over it, and the title does not name it.
    const std::string path = dialog.GetPathName();
    state_.ScenePath = scene::UntitledScenePath;
    const SceneFileRead read = ReadSceneFile(state_, path, *pictures_, *this);
    const bool sceneRead = read == SceneFileRead::Read || read == SceneFileRead::Incomplete
        || read == SceneFileRead::TooManyElements;
    // No scene was read: the scene is left as New leaves it, its speed too (the next Save
    // writes it), and shows empty already behind the message.
    if (!sceneRead)
        scene::ClearScene(state_, hadElements ? NewSceneSpeed : state_.Settings.SceneSpeed);
    scene::SceneSaved(state_);
    if (read == SceneFileRead::Read) {
        state_.ScenePath = path;
        SetTitle(TitleFor(path));
        EndOfOpen();
        return;
    }
    // The message says what was wrong with the file, with what was read of it shown behind.
    SetTitle("Morvane");
    EndOfOpen();
    Message(SceneFileReadMessage(read));
}

void CMorvaneView::EndOfOpen()
{
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    ClearSelectionFlags(state_.Edit.Selection);
    state_.Edit.Selection.SelectAllFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    Invalidate(false);
}

bool CMorvaneView::OnFileSave()
{
    if (state_.ScenePath == scene::UntitledScenePath)
        return OnFileSaveAs();
    if (!WriteSceneFile(state_.ScenePath))
        return false;
    scene::SceneSaved(state_);
    return true;
}

bool CMorvaneView::OnFileSaveAs()
{
    platform::FileDialog dialog(GetApp(), false, {}, state_.ScenePath,
        platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT, SceneFilter);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    // The name becomes the scene's only once the scene is in it: after a failed write, Save
    // still writes the file the title names.
    const std::string path = dialog.GetPathName();
    if (!WriteSceneFile(path))
        return false;
    scene::SceneSaved(state_);
    state_.ScenePath = path;
    SetTitle(TitleFor(path));
    return true;
}

bool CMorvaneView::WriteSceneFile(const std::string& path)
{
    // The scene goes to a new file that takes the old one's place only once it is whole: a write
    // that fails part way leaves the old scene as it was, and nothing of a longer old scene,
    // deleted elements among it, stays behind the new terminator.
    const std::string text = scene::SceneFile::Write(
        state_.Elements, state_.Settings.BackgroundColour, state_.Settings.SceneSpeed);
    if (!base::ReplaceFile(path, text)) {
        Message(CannotWrite);
        return false;
    }
    return true;
}

} // namespace morvane::window
