#include "morvane/scene/SceneEdits.h"

#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/SceneFile.h"

namespace morvane::scene {

std::string SceneFileText(const MorvaneState& state)
{
    return SceneFile::Write(state.Elements, state.Settings.BackgroundColour, state.Settings.SceneSpeed);
}

void SceneSaved(MorvaneState& state)
{
    state.SavedSceneText = SceneFileText(state);
    state.Modes.ModifiedFlag = 0;
}

bool SceneEdited(MorvaneState& state)
{
    if (state.Modes.ModifiedFlag == 0 && state.Modes.EditModeFlag == 1) {
        // Before anything was saved or opened the scene is as the program started it: empty.
        const bool edited = state.SavedSceneText ? SceneFileText(state) != *state.SavedSceneText
                                                 : state.Elements.HasAnyType();
        state.Modes.ModifiedFlag = edited ? 1 : 0;
    }
    return state.Modes.ModifiedFlag == 1;
}

void ModeChangeIsNoEdit(MorvaneState& state)
{
    if (state.Modes.ModifiedFlag == 0)
        state.SavedSceneText = SceneFileText(state);
}

} // namespace morvane::scene
