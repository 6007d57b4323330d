#include "morvane/simulation/PlantTick.h"

namespace morvane::simulation {

bool AllowPlantStep(scene::MorvaneState& state)
{
    if (!state.Modes.InRunMode() || state.Modes.RunFlag != 1)
        return false;
    if (state.Elements.HasLiveElement()) {
        for (int i = 0; i < scene::WorkpieceTable::Count; ++i)
            if (state.Workpieces.IsPresent(i)) {
                state.Workpieces.WorkpieceTickFlag = 1;
                break;
            }
    }
    return true;
}

} // namespace morvane::simulation
