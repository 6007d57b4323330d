#pragma once
// The links work on the plant's one set of I/O images, kept in the scene's state.

#include "morvane/scene/PlantIo.h"

namespace morvane::links {

using scene::PlantIo;

} // namespace morvane::links
