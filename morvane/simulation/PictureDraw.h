#pragma once
// What the element painters draw with: catalogue pictures by name through the blitter, and the
// proportions of an element's rectangle. Geometry is integer arithmetic: N thousandths of a
// length is (length x N) / 1000, truncated toward zero; sums saturate instead of overflowing.

#include "morvane/simulation/PaintContext.h"
#include "morvane/simulation/PaintedElement.h"

#include <string_view>

namespace morvane::simulation {

enum class Blit {
    Opaque,
    Transparent, // pure white see-through
    TransparentAnd, // the same, with the pixels shrinking drops ANDed in (conveyors)
};

int Saturate(long long value);
// n thousandths of `length`.
int Permille(int length, int n);
// a + b, saturated.
int Plus(int a, long long b);

// The named picture stretched to width x height with its top-left corner at (x, y). An empty
// name, or one the catalogue does not hold, selects nothing and draws nothing.
void DrawPicture(PaintContext& context, std::string_view name, int x, int y, int width, int height,
    Blit blit = Blit::Transparent);
// The same over the element's rectangle.
void DrawOver(PaintContext& context, const PaintedElement& element, std::string_view name,
    Blit blit = Blit::Transparent);

// The orientation word of a side (0 right, 1 left, 2 up, 3 down): "DER", "IZQ", "ARR", "ABA";
// empty for any other value.
std::string_view SideWord(int side);
// The colour word of push buttons and lamps (0 green, 1 black, 2 blue, 3 cyan, 4 red, 5 magenta,
// 6 yellow, 7 white); empty for any other value.
std::string_view ColourWord(int colour);

// A line from (x1, y1) to (x2, y2) with the context's pen, its end point left out.
void Line(platform::Dc& dc, int x1, int y1, int x2, int y2);

} // namespace morvane::simulation
