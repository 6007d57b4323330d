#include "morvane/scene/PlaceCommands.h"

namespace morvane::scene {

std::span<const PlaceCommand> PlaceCommands()
{
    return PlaceCommandTable::Commands;
}

const PlaceCommand* FindPlaceCommand(int command)
{
    for (const PlaceCommand& entry : PlaceCommandTable::Commands)
        if (entry.Command == command)
            return &entry;
    return nullptr;
}

} // namespace morvane::scene
