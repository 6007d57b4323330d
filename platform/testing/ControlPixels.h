#pragma once
// What a control shows on the screen, as an image, for tests that check its pixels.

#include "platform/drawing/Image.h"
#include "platform/windows/Control.h"

namespace platform::testing {

// The control's pixels as the toolkit draws it now; an empty image for a control that does not
// exist.
Image ControlPixels(const Control& control);

} // namespace platform::testing
