// Motors and conveyor belts.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>
#include <cmath>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {

// A curved arrow around a centre, turning clockwise or counterclockwise.
void TurnArrow(PictureCanvas& c, double cx, double cy, double r, double thick, bool clockwise, Colour colour)
{
    c.FillBand(cx, cy, r + thick / 2, r - thick / 2, 30, 150, colour);
    const double tipAngle = clockwise ? 30 : 150;
    const Vec tip = PictureCanvas::Polar(cx, cy, r, tipAngle - (clockwise ? 25 : -25));
    const Vec a = PictureCanvas::Polar(cx, cy, r + thick * 1.8, tipAngle);
    const Vec b = PictureCanvas::Polar(cx, cy, r - thick * 1.8, tipAngle);
    c.FillPolygon({ a, tip, b }, colour);
}

} // namespace

void PaintMotor(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool converter = s.style == 1 || s.style == 3;
    const bool realistic = s.style >= 2;
    // The converter box takes the top part of the taller pictures.
    const double top = converter ? h - (realistic ? h * 532 / 882 : h * 20 / 35) : 0;
    if (converter) {
        const double t = std::max(1.0, w * 0.02);
        c.Box(w * 0.08, 0, w * 0.92, top - std::max(1.0, h * 0.01), Rgb(190, 196, 204), Outline, t);
        c.Box(w * 0.2, top * 0.15, w * 0.8, top * 0.5, Rgb(40, 60, 50), Outline, t);
        c.FillRect(w * 0.25, top * 0.2, w * 0.75, top * 0.45, Rgb(90, 200, 120));
        c.Disc(w * 0.5, top * 0.72, std::min(w, top) * 0.12, Dark, Outline, t);
    }
    const double mh = h - top;
    const bool turning = s.frames > 0;
    const bool clockwise = s.facing == Facing::Right;
    // Frame k shows its mark a quarter turn on; realistic left frames are played backwards.
    const double phase
        = realistic ? 90 - s.frame * 90.0 : (clockwise ? 90 - s.frame * 90.0 : 90 + s.frame * 90.0);
    if (!realistic) {
        const double cx = w / 2;
        const double cy = top + mh / 2;
        const double r = std::min(w, mh) / 2 - 0.5;
        c.Disc(cx, cy, r, MotorBlue, Outline, 1.2);
        // An "M" in the middle.
        const double m = r * 0.5;
        c.Line(cx - m, cy + m, cx - m, cy - m, 1.2, OffWhite);
        c.Line(cx - m, cy - m, cx, cy, 1.2, OffWhite);
        c.Line(cx, cy, cx + m, cy - m, 1.2, OffWhite);
        c.Line(cx + m, cy - m, cx + m, cy + m, 1.2, OffWhite);
        if (turning) {
            const Vec p = PictureCanvas::Polar(cx, cy, r * 0.8, phase);
            c.FillEllipse(p.x, p.y, r * 0.22, r * 0.22, Yellow);
        }
        return;
    }
    const double t = std::max(1.0, w * 0.006);
    // Feet, ribbed body, fan cover on the left, shaft on the right.
    const double by0 = top + mh * 0.18;
    const double by1 = top + mh * 0.78;
    c.Box(w * 0.16, top + mh * 0.82, w * 0.76, top + mh * 0.95, MotorBlue, Outline, t);
    c.Box(w * 0.08, by0 + mh * 0.04, w * 0.22, by1 - mh * 0.04, Rgb(90, 110, 150), Outline, t);
    for (double y = by0 + mh * 0.08; y < by1 - mh * 0.06; y += mh * 0.05)
        c.Line(w * 0.09, y, w * 0.21, y, t, Outline);
    c.Box(w * 0.2, by0, w * 0.78, by1, MotorBlue, Outline, t);
    for (double y = by0 + mh * 0.05; y < by1 - mh * 0.03; y += mh * 0.06)
        c.Line(w * 0.24, y, w * 0.74, y, t * 1.5, Rgb(44, 72, 118));
    c.Box(w * 0.36, top + mh * 0.05, w * 0.62, by0 + t, Rgb(80, 110, 160), Outline, t); // terminal box
    c.Box(w * 0.78, top + mh * 0.43, w * 0.97, top + mh * 0.53, Chrome, Outline, t); // shaft
    if (turning) {
        const double cx = w * 0.49;
        const double cy = (by0 + by1) / 2;
        const double r = (by1 - by0) * 0.3;
        c.Disc(cx, cy, r, Rgb(80, 110, 160), Outline, t);
        const Vec p = PictureCanvas::Polar(cx, cy, r * 0.7, phase);
        c.Disc(p.x, p.y, r * 0.22, Yellow, Outline, t);
        TurnArrow(c, cx, cy, r * 1.35, r * 0.14, clockwise, Yellow);
    }
}

namespace {

struct BeltGeometry {
    // Roller centres and radius; the runs are the belt's outline between the rollers.
    Vec a, b;
    double r;
};

BeltGeometry BeltOf(const PictureCanvas& c, int orient)
{
    const double w = c.W();
    const double h = c.H();
    if (orient == 1)
        return { { h / 2, h / 2 }, { w - h / 2, h / 2 }, h / 2 };
    const double r = w * 0.12;
    return { { r, r }, { w - r, h - r }, r };
}

} // namespace

void PaintConveyor(PictureCanvas& c, const PictureSpec& s)
{
    const int orient = s.shape == 0 ? 1 : s.shape;
    const BeltGeometry g = BeltOf(c, orient);
    const double dx = g.b.x - g.a.x;
    const double dy = g.b.y - g.a.y;
    const double len = std::hypot(dx, dy);
    const double ux = dx / len;
    const double uy = dy / len;
    // The normal towards the upper run.
    const double nx = uy;
    const double ny = -ux;
    const double beltThick = g.r * 0.3;
    if (s.style == 4) { // motion overlay: short marks on the two runs, moving forward
        const double pitch = len / 9;
        const double shift = pitch * s.frame / 10.0;
        // Light marks show on the dark belt and survive an AND-combining shrink over white.
        const Colour mark = Rgb(240, 200, 40);
        for (int run = 0; run < 2; ++run) {
            const double off = run == 0 ? g.r - beltThick / 2 : -(g.r - beltThick / 2);
            // The upper run moves forward, the lower one back.
            for (double d = -pitch; d < len + pitch; d += pitch) {
                const double pos = run == 0 ? d + shift : d - shift;
                const double p0 = std::clamp(pos, 0.0, len);
                const double p1 = std::clamp(pos + pitch * 0.4, 0.0, len);
                if (p1 - p0 < 1)
                    continue;
                c.Line(g.a.x + ux * p0 + nx * off, g.a.y + uy * p0 + ny * off, g.a.x + ux * p1 + nx * off,
                    g.a.y + uy * p1 + ny * off, beltThick * 0.6, mark);
            }
        }
        return;
    }
    const bool realistic = s.style == 1 || s.style == 2;
    const Colour belt = s.style == 2 ? Rgb(40, 110, 70) : Belt;
    // Belt: the band around both rollers.
    c.FillPolygon({ { g.a.x + nx * g.r, g.a.y + ny * g.r }, { g.b.x + nx * g.r, g.b.y + ny * g.r },
                      { g.b.x - nx * g.r, g.b.y - ny * g.r }, { g.a.x - nx * g.r, g.a.y - ny * g.r } },
        belt);
    c.FillEllipse(g.a.x, g.a.y, g.r, g.r, belt);
    c.FillEllipse(g.b.x, g.b.y, g.r, g.r, belt);
    // Inside the belt: the frame between the rollers.
    const double inner = g.r - beltThick;
    c.FillPolygon(
        { { g.a.x + nx * inner, g.a.y + ny * inner }, { g.b.x + nx * inner, g.b.y + ny * inner },
            { g.b.x - nx * inner, g.b.y - ny * inner }, { g.a.x - nx * inner, g.a.y - ny * inner } },
        realistic ? Rgb(150, 156, 166) : Rgb(200, 204, 210));
    for (const Vec& p : { g.a, g.b }) {
        c.Disc(p.x, p.y, inner, realistic ? Metal : Rgb(170, 174, 180), Outline, std::max(1.0, g.r * 0.06));
        c.FillEllipse(p.x, p.y, inner * 0.3, inner * 0.3, Outline);
    }
    if (realistic) {
        // Idler rollers along the frame.
        for (int i = 1; i < 6; ++i) {
            const double d = len * i / 6;
            c.Disc(g.a.x + ux * d, g.a.y + uy * d, inner * 0.45, Steel, Outline, std::max(1.0, g.r * 0.05));
        }
        c.Line(g.a.x, g.a.y, g.b.x, g.b.y, inner * 0.12, MetalDark);
    }
}

} // namespace morvane::render
