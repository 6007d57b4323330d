#pragma once
// The front panel's pictures by the names the panel asks for: the ten CPU fronts, the input
// switch boards, the modules in their 21X and 22X housings, the switches, lamps and RUN/STOP
// labels, each at its fixed size. The CPUs and modules leave a dark bezel wherever the panel
// draws a lamp, so the lamps sit in them.

#include "platform/drawing/PictureRegistry.h"

namespace quarel::res {

void RegisterPanelPictures(platform::PictureRegistry& pictures);

} // namespace quarel::res
