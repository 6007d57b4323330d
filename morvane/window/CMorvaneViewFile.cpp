// The scene file commands of the view: New, Open, Save and Save As.
#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/SceneFile.h"
#include "morvane/scene/SceneLoader.h"
#include "platform/App.h"
#include "platform/CodePage.h"
#include "platform/FileDialog.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace morvane::window {
namespace {

constexpr std::string_view NewQuestion = "Kilépés a dokumentumból!\n\nÚj üres lapot akar létrehozni?";
constexpr std::string_view SaveFirstQuestion = "Szeretné menteni a betöltés előtt?";
constexpr std::string_view CannotWrite = "No se puede guardar el programa de simulación";
constexpr std::string_view CannotRead = "No se puede abrir el archivo para leer el programa";
constexpr std::string_view NotASceneFile = "El archivo no es valido";
constexpr std::size_t MaximumSceneBytes = 16 << 20;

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
    if (hadElements
        && GetApp().MessageBox(NewQuestion, {}, platform::MessageButtons::YesNo, platform::MessageIcon::Stop)
            == platform::IDYES) {
        scene::ClearScene(state_, 50);
        SetTitle("Morvane");
    }
    if (!hadElements)
        state_.Settings.BackgroundColour = 1;
    state_.ScenePath = scene::UntitledScenePath;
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
    if (state_.Elements.HasAnyType()) {
        const int answer = GetApp().MessageBox(SaveFirstQuestion, "Morvane",
            platform::MessageButtons::YesNoCancel, platform::MessageIcon::Exclamation);
        if (answer == platform::IDCANCEL)
            return;
        // The load goes on whatever the save did.
        if (answer == platform::IDYES)
            OnFileSave();
        scene::ClearScene(state_, 0);
    }

    state_.ScenePath = dialog.GetPathName();
    std::ifstream file(state_.ScenePath, std::ios::binary);
    if (!file) {
        Message(CannotRead);
        return;
    }
    // A hundred records take a few hundred kilobytes at most; nothing past this is read.
    file.seekg(0, std::ios::end);
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    file.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(std::min<std::streamoff>(size, MaximumSceneBytes)), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    file.close();

    // Files written elsewhere may be in the program's old code page; ours are UTF-8.
    const std::string text = platform::TextFromOutside(bytes, platform::CodePage::Windows1250);
    scene::SceneText scene;
    if (scene::SceneFile::Read(text, scene) == scene::SceneFile::ReadResult::Read)
        scene::LoadScene(state_, scene, *pictures_, *this);
    else
        Message(NotASceneFile);
    SetTitle(TitleFor(state_.ScenePath));
    EndOfOpen();
}

void CMorvaneView::EndOfOpen()
{
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    ClearSelectionFlags(state_.Edit.Selection);
    state_.Edit.Selection.SelectAllFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    Invalidate(false);
}

void CMorvaneView::OnFileSave()
{
    if (state_.ScenePath == scene::UntitledScenePath)
        OnFileSaveAs();
    else
        WriteSceneFile();
}

void CMorvaneView::OnFileSaveAs()
{
    platform::FileDialog dialog(GetApp(), false, {}, state_.ScenePath,
        platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT, SceneFilter);
    if (dialog.DoModal() != platform::IDOK)
        return;
    state_.ScenePath = dialog.GetPathName();
    if (WriteSceneFile())
        SetTitle(TitleFor(state_.ScenePath));
}

bool CMorvaneView::WriteSceneFile()
{
    // An existing file is written over from its start, not emptied first: a longer old scene
    // leaves its tail behind the new terminator, where no reader looks.
    std::FILE* file = std::fopen(state_.ScenePath.c_str(), "r+b");
    if (!file)
        file = std::fopen(state_.ScenePath.c_str(), "wb");
    if (!file) {
        Message(CannotWrite);
        return false;
    }
    const std::string text = scene::SceneFile::Write(
        state_.Elements, state_.Settings.BackgroundColour, state_.Settings.SceneSpeed);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        Message(CannotWrite);
        return false;
    }
    return true;
}

} // namespace morvane::window
