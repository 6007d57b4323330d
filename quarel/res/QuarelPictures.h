#pragma once
// Quarel's pictures, drawn by code: the 21 toolbar buttons ("TB_<id>", 21 x 19), the icons
// 128 and 129 (32 x 32), the splash picture 247 (438 x 315) and the front panel's pictures.

#include "platform/drawing/PictureRegistry.h"

namespace quarel::res {

void RegisterQuarelPictures(platform::PictureRegistry& pictures);

} // namespace quarel::res
