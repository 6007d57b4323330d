#pragma once
// A picture of the whole panel cut to what is drawn on it: the white right and bottom that no
// CPU, module or frame reaches go, but for a margin.

#include "platform/drawing/Image.h"

namespace quarel::window {

class PanelPicture {
public:
    static constexpr int Margin = 10;

    static platform::Image CutToDrawn(const platform::Image& panel);
};

} // namespace quarel::window
