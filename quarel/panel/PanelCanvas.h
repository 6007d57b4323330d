#pragma once
// What the front panel's painter draws with: the panel's pictures by name and the few figures
// and texts around them, at panel coordinates. The view draws them on its surface; tests and
// tools record or render them.

#include <string_view>

namespace quarel::panel {

class PanelCanvas {
public:
    virtual ~PanelCanvas() = default;

    // The whole picture of that name, its top-left corner at (x, y); an unknown name draws
    // nothing.
    virtual void Picture(std::string_view name, int x, int y) = 0;
    // A closed outline through the four corners, both edges included, with a black 1-px pen.
    virtual void Box(int left, int top, int right, int bottom) = 0;
    // A rectangle outlined in black and filled white, covering left..right-1 by top..bottom-1.
    virtual void Frame(int left, int top, int right, int bottom) = 0;
    // Black text on an opaque white background, its cell's top-left corner at (x, y).
    virtual void Text(int x, int y, std::string_view text) = 0;
};

} // namespace quarel::panel
