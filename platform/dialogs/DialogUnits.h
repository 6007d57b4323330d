#pragma once
// Dialog units to pixels. One horizontal unit is a quarter of the template font's average
// character width, one vertical unit an eighth of its height: its base units. They come from a
// table of the fonts the programs' templates name, so that layouts come out as they did on the
// original platform whatever face stands in for the font here.

#include "platform/drawing/Geometry.h"

#include <string_view>

namespace platform {

class DialogUnits {
public:
    // The base units of a template font. A face the table does not hold scales the base units
    // of "MS Sans Serif" 8 by its point size.
    DialogUnits(std::string_view fontName, int pointSize);

    int BaseX() const { return baseX_; }
    int BaseY() const { return baseY_; }

    // Each coordinate and length is converted on its own and rounded to the nearer pixel.
    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    Point ToPixels(Point units) const { return { ToPixelsX(units.x), ToPixelsY(units.y) }; }
    // A rectangle given as position and size in units, in pixels (left, top, right, bottom).
    Rect ToPixels(int x, int y, int cx, int cy) const;

private:
    int baseX_ = 6;
    int baseY_ = 13;
};

} // namespace platform
