#include "morvane/render/PictureCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace morvane::render {

namespace {
constexpr double DegToRad = std::numbers::pi / 180.0;

int SegmentsFor(double rx, double ry)
{
    return std::clamp(static_cast<int>((rx + ry) * 1.6), 16, 360);
}
} // namespace

PictureCanvas::PictureCanvas(platform::Image& image, Facing facing)
    : image_(image)
    , facing_(facing)
{
    const bool upright = IsUpright(facing);
    designW_ = upright ? image.Height() : image.Width();
    designH_ = upright ? image.Width() : image.Height();
}

Vec PictureCanvas::ToImage(Vec p) const
{
    switch (facing_) {
    case Facing::Right:
        return p;
    case Facing::Left:
        return { designW_ - p.x, p.y };
    case Facing::Up: // the design's right points up
        return { p.y, designW_ - p.x };
    case Facing::Down: // the design's right points down
        return { designH_ - p.y, p.x };
    }
    return p;
}

void PictureCanvas::FillPolygon(std::span<const Vec> points, platform::Colour colour)
{
    if (points.size() < 3)
        return;
    std::vector<Vec> pts;
    pts.reserve(points.size());
    double minY = 1e300;
    double maxY = -1e300;
    for (const Vec& p : points) {
        pts.push_back(ToImage(p));
        minY = std::min(minY, pts.back().y);
        maxY = std::max(maxY, pts.back().y);
    }
    const int height = image_.Height();
    const int width = image_.Width();
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<double> xs;
    const std::uint32_t word = platform::Image::ToWord(colour);
    auto words = image_.Words();
    for (int y = y0; y <= y1; ++y) {
        const double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Vec& a = pts[i];
            const Vec& b = pts[(i + 1) % pts.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Pixels whose centre lies inside the span.
            const int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
            const int xb = std::min(width, static_cast<int>(std::ceil(xs[i + 1] - 0.5)));
            for (int x = xa; x < xb; ++x)
                words[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x)]
                    = word;
        }
    }
}

void PictureCanvas::FillRect(double left, double top, double right, double bottom, platform::Colour colour)
{
    FillPolygon({ { left, top }, { right, top }, { right, bottom }, { left, bottom } }, colour);
}

void PictureCanvas::Box(double left, double top, double right, double bottom, platform::Colour fill,
    platform::Colour outline, double thickness)
{
    FillRect(left, top, right, bottom, outline);
    FillRect(left + thickness, top + thickness, right - thickness, bottom - thickness, fill);
}

void PictureCanvas::FillEllipse(double cx, double cy, double rx, double ry, platform::Colour colour)
{
    if (rx <= 0 || ry <= 0)
        return;
    const int n = SegmentsFor(rx, ry);
    std::vector<Vec> pts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        pts[static_cast<std::size_t>(i)] = { cx + rx * std::cos(a), cy + ry * std::sin(a) };
    }
    FillPolygon(pts, colour);
}

void PictureCanvas::Disc(
    double cx, double cy, double r, platform::Colour fill, platform::Colour outline, double thickness)
{
    FillEllipse(cx, cy, r, r, outline);
    FillEllipse(cx, cy, r - thickness, r - thickness, fill);
}

Vec PictureCanvas::Polar(double cx, double cy, double r, double degrees)
{
    return { cx + r * std::cos(degrees * DegToRad), cy - r * std::sin(degrees * DegToRad) };
}

void PictureCanvas::FillBand(
    double cx, double cy, double rOuter, double rInner, double a0, double a1, platform::Colour colour)
{
    if (a1 < a0)
        std::swap(a0, a1);
    const int n = std::max(2, static_cast<int>((a1 - a0) / 360.0 * SegmentsFor(rOuter, rOuter)) + 2);
    std::vector<Vec> pts;
    pts.reserve(static_cast<std::size_t>(2 * n));
    for (int i = 0; i < n; ++i)
        pts.push_back(Polar(cx, cy, rOuter, a0 + (a1 - a0) * i / (n - 1)));
    for (int i = n - 1; i >= 0; --i)
        pts.push_back(Polar(cx, cy, std::max(0.0, rInner), a0 + (a1 - a0) * i / (n - 1)));
    FillPolygon(pts, colour);
}

void PictureCanvas::Line(
    double x0, double y0, double x1, double y1, double thickness, platform::Colour colour)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    if (len <= 0)
        return;
    const double nx = -dy / len * thickness / 2;
    const double ny = dx / len * thickness / 2;
    FillPolygon(
        { { x0 + nx, y0 + ny }, { x1 + nx, y1 + ny }, { x1 - nx, y1 - ny }, { x0 - nx, y0 - ny } }, colour);
}

void PictureCanvas::SevenSegment(double left, double top, double right, double bottom, int digit,
    platform::Colour on, platform::Colour off)
{
    // Segments a b c d e f g as bits 0-6.
    static constexpr unsigned char Patterns[16]
        = { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x77, 0x7C, 0x39, 0x5E, 0x79, 0x71 };
    const unsigned pattern = digit >= 0 && digit < 16 ? Patterns[digit] : 0;
    const double w = right - left;
    const double h = bottom - top;
    const double t = std::max(1.0, std::min(w, h) * 0.16);
    const double midY = top + h / 2;
    struct Seg {
        double x0, y0, x1, y1;
    };
    const Seg segs[7] = {
        { left + t, top, right - t, top + t }, // a
        { right - t, top + t, right, midY - t / 2 }, // b
        { right - t, midY + t / 2, right, bottom - t }, // c
        { left + t, bottom - t, right - t, bottom }, // d
        { left, midY + t / 2, left + t, bottom - t }, // e
        { left, top + t, left + t, midY - t / 2 }, // f
        { left + t, midY - t / 2, right - t, midY + t / 2 }, // g
    };
    for (int i = 0; i < 7; ++i)
        FillRect(segs[i].x0, segs[i].y0, segs[i].x1, segs[i].y1, (pattern >> i) & 1u ? on : off);
}

} // namespace morvane::render
