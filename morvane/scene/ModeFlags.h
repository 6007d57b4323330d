#pragma once
// The operating mode: edit, simulation or connection, and RUN within the last two.

namespace morvane::scene {

struct ModeFlags {
    int EditModeFlag = 1;
    int SimulationModeFlag = 0;
    int ConnectionModeFlag = 0; // the link is the one whose LinkKind field is 1
    int RunFlag = 0;
    int ModifiedFlag = 0; // an edit found since the last Save, Open or New (SceneEdits)

    bool InRunMode() const { return SimulationModeFlag == 1 || ConnectionModeFlag == 1; }
};

} // namespace morvane::scene
