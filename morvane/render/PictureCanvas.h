// Flat, hard-edged drawing for the built-in pictures: filled polygons, ellipses, bands and thick
// lines sampled at pixel centres, so edges carry no blended colours that would show as a halo
// around a white-transparent picture. A canvas draws in a design space that always faces right
// (or lies flat); the facing turns or mirrors it onto the image, so one drawing serves all four
// directions of a picture.
#pragma once

#include "morvane/render/PictureSpec.h"
#include "platform/drawing/Colour.h"
#include "platform/drawing/Image.h"

#include <initializer_list>
#include <span>

namespace morvane::render {

struct Vec {
    double x = 0;
    double y = 0;
};

class PictureCanvas {
public:
    PictureCanvas(platform::Image& image, Facing facing);

    // The design space: the picture as if it faced right.
    double W() const { return designW_; }
    double H() const { return designH_; }

    void FillPolygon(std::span<const Vec> points, platform::Colour colour);
    void FillPolygon(std::initializer_list<Vec> points, platform::Colour colour)
    {
        FillPolygon(std::span<const Vec>(points.begin(), points.size()), colour);
    }
    // left..right by top..bottom, as real numbers.
    void FillRect(double left, double top, double right, double bottom, platform::Colour colour);
    // A filled rectangle with an outline of the given thickness inside its edge.
    void Box(double left, double top, double right, double bottom, platform::Colour fill,
        platform::Colour outline, double thickness);
    void FillEllipse(double cx, double cy, double rx, double ry, platform::Colour colour);
    void Disc(
        double cx, double cy, double r, platform::Colour fill, platform::Colour outline, double thickness);
    // The band between two radii from angle a0 to a1 in degrees, counterclockwise as seen, 0 to the right.
    void FillBand(
        double cx, double cy, double rOuter, double rInner, double a0, double a1, platform::Colour colour);
    void Line(double x0, double y0, double x1, double y1, double thickness, platform::Colour colour);
    // A point at a distance and angle (degrees, counterclockwise, 0 to the right) from a centre.
    static Vec Polar(double cx, double cy, double r, double degrees);

    // A seven-segment digit (0-15, hexadecimal) in the box; lit segments in `on`, the others in `off`.
    void SevenSegment(double left, double top, double right, double bottom, int digit, platform::Colour on,
        platform::Colour off);

private:
    Vec ToImage(Vec p) const;

    platform::Image& image_;
    Facing facing_;
    double designW_;
    double designH_;
};

} // namespace morvane::render
