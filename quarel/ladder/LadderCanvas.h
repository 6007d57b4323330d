#pragma once
// What the ladder draws with. The paint pass and the painters give window coordinates before
// scrolling; the canvas applies the scroll offsets. Lines leave out their end point, boxes
// cover left..right-1 by top..bottom-1 with a black outline and a white inside, texts stand
// with their top at y, left, centred on or ending at x.

#include "platform/Colour.h"

#include <string_view>

namespace quarel::ladder {

enum class TextAlignment { Left, Centre, Right };

class LadderCanvas {
public:
    virtual ~LadderCanvas() = default;

    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Box(int left, int top, int right, int bottom) = 0;
    virtual void Text(int x, int y, TextAlignment alignment, std::string_view text,
        platform::Colour colour = platform::Black)
        = 0;
    // The outline of the ellipse in the box, counterclockwise from the radial through the start
    // point to the radial through the end point.
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
        = 0;
    // The power-flow mark of a conducting element, filled in its own colour.
    virtual void PowerFlowSquare(int left, int top, int right, int bottom) = 0;
};

} // namespace quarel::ladder
