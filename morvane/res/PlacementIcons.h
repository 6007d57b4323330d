#pragma once
// The pictures of the place-element commands' buttons, keyed by the commands' ids.

#include "morvane/res/IconCanvas.h"

#include <span>

namespace morvane::res {

struct PlacementIcon {
    int Command = 0; // CommandId::Place...
    IconPainter Paint = nullptr; // 25 x 25 on the button face
};

std::span<const PlacementIcon> PlacementIcons();

} // namespace morvane::res
