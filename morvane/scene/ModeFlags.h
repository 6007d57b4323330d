#pragma once
// The operating mode: edit, simulation or connection, and RUN within the last two.

namespace morvane::scene {

struct ModeFlags {
    int EditModeFlag = 1;
    int SimulationModeFlag = 0;
    int ConnectionModeFlag = 0; // the link is the one whose LinkKind field is 1
    int RunFlag = 0;
    int ModifiedFlag = 0; // set by every tick while the scene holds elements, never cleared

    bool InRunMode() const { return SimulationModeFlag == 1 || ConnectionModeFlag == 1; }
};

} // namespace morvane::scene
