#pragma once
// Whether the scene was edited since it was last saved or opened, for the questions of Open,
// New and Exit. Only edit mode edits the scene; the modes change it too (strokes, a tank's
// level, a feeder switched off are written by Save), but that is no edit. So the scene as Save
// would write it is kept at every Save, Open and New and after every mode command, and an edit
// is a difference from it found in edit mode. ModifiedFlag keeps one found before a run.

#include <string>

namespace morvane::scene {

struct MorvaneState;

// The scene as Save would write it now.
std::string SceneFileText(const MorvaneState& state);

// The scene is the one saved or opened: nothing to ask about until it is edited.
void SceneSaved(MorvaneState& state);

// Whether the scene was edited since it was last saved or opened. An edit found is kept in
// ModifiedFlag, so that it still counts after the run that follows.
bool SceneEdited(MorvaneState& state);

// After a mode command: what the command did to the scene is no edit.
void ModeChangeIsNoEdit(MorvaneState& state);

} // namespace morvane::scene
