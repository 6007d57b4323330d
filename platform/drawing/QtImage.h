#pragma once
// Our images as toolkit images (internal to the layer).

#include "platform/drawing/Image.h"

#include <QImage>
#include <QPixmap>

namespace platform::internal {

QImage ToQImage(const Image& image);
QPixmap ToPixmap(const Image& image);

} // namespace platform::internal
