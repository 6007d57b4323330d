// Cylinders, pneumatic and electric axes, and aluminium profiles. Each is drawn lying and
// facing right; the canvas turns and mirrors it for the other directions.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {

// A chrome rod along the design between x0 and x1, centred on cy.
void Rod(PictureCanvas& c, double x0, double x1, double cy, double thick)
{
    const double t = std::max(1.0, thick * 0.12);
    c.FillRect(x0, cy - thick / 2, x1, cy + thick / 2, Outline);
    c.FillRect(x0, cy - thick / 2 + t, x1, cy + thick / 2 - t, Chrome);
    c.FillRect(x0, cy - thick / 2 + t, x1, cy - thick / 2 + 2 * t, Rgb(250, 250, 250));
}

// A profile bar with bevelled ends over left..right by top..bottom, with `grooves` slots.
void ProfileBar(
    PictureCanvas& c, double left, double top, double right, double bottom, Colour fill, int grooves)
{
    const double h = bottom - top;
    const double t = std::max(1.0, h * 0.03);
    const double bevel = h * 0.08;
    c.FillPolygon({ { left + bevel, top }, { right - bevel, top }, { right, top + bevel },
                      { right, bottom - bevel }, { right - bevel, bottom }, { left + bevel, bottom },
                      { left, bottom - bevel }, { left, top + bevel } },
        Outline);
    c.FillPolygon({ { left + bevel, top + t }, { right - bevel, top + t }, { right - t, top + bevel },
                      { right - t, bottom - bevel }, { right - bevel, bottom - t },
                      { left + bevel, bottom - t }, { left + t, bottom - bevel }, { left + t, top + bevel } },
        fill);
    c.FillRect(left + t, top + t, right - t, top + h * 0.12, Lighten(fill, 35));
    for (int g = 1; g <= grooves; ++g) {
        const double y = top + h * g / (grooves + 1);
        c.FillRect(left + bevel, y - h * 0.05, right - bevel, y + h * 0.05, Shade(fill, 45));
    }
}

} // namespace

void PaintCylinder(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    switch (s.style) {
    case 0: { // symbol body; the rod frames are drawn from 875 thousandths of its length on
        const double t = std::max(1.0, h * 0.05);
        c.Box(0, h * 0.1, w * 0.9, h * 0.9, Rgb(236, 240, 246), Outline, t);
        c.FillRect(w * 0.12, h * 0.1, w * 0.12 + t * 2, h * 0.9, Outline); // piston
        c.FillRect(w * 0.12, h * 0.46, w * 0.9, h * 0.54, Outline); // rod inside
        c.Box(w * 0.03, 0, w * 0.09, h * 0.12, PneumaticBlue, Outline, 1); // ports
        c.Box(w * 0.8, 0, w * 0.86, h * 0.12, PneumaticBlue, Outline, 1);
        return;
    }
    case 1: { // symbol rod frame: the rod out of the body, 0 to 75 per cent of the frame on
        const double p = s.frames > 1 ? static_cast<double>(s.frame) / (s.frames - 1) : 0;
        const double end = w * (0.22 + 0.75 * p);
        c.FillRect(0, h * 0.42, end, h * 0.58, Outline);
        c.FillRect(end - std::max(2.0, w * 0.03), h * 0.3, end, h * 0.7, Outline);
        return;
    }
    case 2: // round body, outlet at 745 thousandths, rod axis at 400-582 thousandths of the height
    case 3: {
        const double t = std::max(1.0, h * 0.02);
        const Colour barrel = s.style == 2 ? Rgb(196, 204, 214) : Rgb(176, 184, 196);
        c.Box(0, h * 0.12, w * 0.1, h * 0.88, PneumaticBlue, Outline, t); // rear cap
        c.Box(w * 0.1 - t, h * 0.2, w * 0.66 + t, h * 0.8, barrel, Outline, t);
        if (s.style == 2) {
            c.FillRect(w * 0.1, h * 0.26, w * 0.66, h * 0.34, Lighten(barrel, 50));
            c.FillRect(w * 0.1, h * 0.68, w * 0.66, h * 0.74, Shade(barrel, 80));
        } else {
            for (double y : { 0.32, 0.5, 0.68 })
                c.FillRect(w * 0.1, h * (y - 0.02), w * 0.66, h * (y + 0.02), Shade(barrel, 70));
        }
        c.Box(w * 0.66, h * 0.12, w * 0.745, h * 0.88, PneumaticBlue, Outline, t); // front cap
        c.Box(w * 0.02, h * 0.02, w * 0.07, h * 0.12, MetalDark, Outline, t); // ports
        c.Box(w * 0.68, h * 0.02, w * 0.73, h * 0.12, MetalDark, Outline, t);
        return;
    }
    case 4: { // rod end: a clevis nut on the rod tip
        const double t = std::max(1.0, h * 0.04);
        Rod(c, 0, w * 0.4, h * 0.5, h * 0.33);
        c.Box(w * 0.35, h * 0.05, w * 0.7, h * 0.95, Steel, Outline, t);
        c.Box(w * 0.7, h * 0.2, w, h * 0.8, MetalLight, Outline, t);
        return;
    }
    default: // piston rod piece, stretched along its length
        Rod(c, 0, w, h / 2, h);
        return;
    }
}

void PaintPneumaticAxis(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    if (s.frames > 0) { // symbol axis, carriage from the left end (first frame) to the right end
        const double t = std::max(1.0, h * 0.08);
        c.Box(0, h * 0.3, w, h * 0.7, Rgb(236, 240, 246), Outline, t);
        const double p = static_cast<double>(s.frame) / (s.frames - 1);
        const double cw = w * 0.24;
        const double x = p * (w - cw);
        c.Box(x, 0, x + cw, h, PneumaticBlue, Outline, t);
        return;
    }
    const bool open = s.style >= 4;
    const int part = (s.style - 1) % 3; // 0 short body, 1 long body, 2 carriage
    const double t = std::max(1.0, std::min(w, h) * 0.015);
    if (part == 2) {
        c.Box(0, h * 0.04, w, h * 0.96, PneumaticBlue, Outline, t);
        c.Box(w * 0.06, h * 0.12, w * 0.94, h * 0.3, Lighten(PneumaticBlue, 40), Outline, t);
        for (double x : { 0.15, 0.85 })
            for (double y : { 0.5, 0.8 })
                c.Disc(w * x, h * y, std::min(w, h) * 0.05, MetalDark, Outline, t);
        return;
    }
    // End blocks leave the carriage its travel: 90 thousandths at each end (45 for the long axes).
    const double block = part == 0 ? w * 0.09 : w * 0.045;
    if (open) {
        Rod(c, block, w - block, h * 0.3, h * 0.14);
        Rod(c, block, w - block, h * 0.7, h * 0.14);
    } else {
        c.Box(block, h * 0.18, w - block, h * 0.82, Rgb(196, 202, 210), Outline, t);
        c.FillRect(block, h * 0.46, w - block, h * 0.54, Rgb(60, 64, 72)); // slot
    }
    c.Box(0, 0, block, h, Rgb(150, 156, 166), Outline, t);
    c.Box(w - block, 0, w, h, Rgb(150, 156, 166), Outline, t);
    for (double x : { block * 0.5, w - block * 0.5 })
        c.Box(x - block * 0.2, h * 0.05, x + block * 0.2, h * 0.16, PneumaticBlue, Outline, t);
}

void PaintElectricAxis(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const int axisStyle = s.style / 10;
    const int part = s.style % 10;
    const double t = std::max(1.0, std::min(w, h) * 0.015);
    if (part == 1) { // carriage of the belt axis
        c.Box(0, 0, w, h, Orange, Outline, t);
        c.Box(w * 0.1, h * 0.15, w * 0.9, h * 0.4, Lighten(Orange, 40), Outline, t);
        for (double x : { 0.2, 0.8 })
            c.Disc(w * x, h * 0.7, std::min(w, h) * 0.1, MetalDark, Outline, t);
        return;
    }
    if (part == 2) { // rod end flange of the electric cylinder, across the axis
        c.Box(0, 0, w, h, Steel, Outline, t);
        for (double y : { 0.15, 0.85 })
            c.Disc(w / 2, h * y, w * 0.2, MetalDark, Outline, t);
        return;
    }
    if (part == 3) { // rod piece, stretched along the axis
        c.FillRect(0, 0, w, h, Chrome);
        c.FillRect(0, 0, w, std::max(1.0, h * 0.1), Outline);
        c.FillRect(0, h - std::max(1.0, h * 0.1), w, h, Outline);
        return;
    }
    // Body: motor at the back (left), the axis towards the front.
    const double motorEnd = w * 0.13;
    c.Box(0, h * 0.12, motorEnd, h * 0.88, Rgb(60, 64, 72), Outline, t);
    for (double x = w * 0.015; x < motorEnd - w * 0.01; x += w * 0.02)
        c.FillRect(x, h * 0.2, x + w * 0.006, h * 0.8, Rgb(90, 94, 104));
    c.Box(motorEnd - t, h * 0.05, motorEnd + w * 0.04, h * 0.95, Metal, Outline, t);
    const double start = motorEnd + w * 0.04;
    if (axisStyle == 3) {
        // Electric cylinder: tube up to the rod outlet; the rod end stands at 940 thousandths.
        c.Box(start - t, h * 0.15, w * 0.9, h * 0.85, Rgb(200, 206, 214), Outline, t);
        c.FillRect(start, h * 0.25, w * 0.9 - t, h * 0.32, Rgb(234, 238, 242));
        c.Box(w * 0.9 - t, h * 0.08, w * 0.94, h * 0.92, Metal, Outline, t);
        Rod(c, w * 0.94, w * 0.96, h * 0.5, h * 0.24);
        return;
    }
    const Colour body = axisStyle == 1 ? Rgb(200, 206, 214) : Rgb(180, 186, 196);
    c.Box(start - t, h * 0.1, w - w * 0.03, h * 0.9, body, Outline, t);
    if (axisStyle == 1) {
        c.FillRect(start, h * 0.44, w * 0.97 - t, h * 0.56, Belt); // belt slot
    } else {
        Rod(c, start, w * 0.97 - t, h * 0.3, h * 0.12);
        Rod(c, start, w * 0.97 - t, h * 0.7, h * 0.12);
        if (s.state)
            c.FillRect(start, h * 0.46, w * 0.97 - t, h * 0.54, LedGreen);
    }
    c.Box(w - w * 0.03 - t, h * 0.05, w, h * 0.95, Metal, Outline, t);
}

void PaintProfile(PictureCanvas& c, const PictureSpec& s)
{
    const Colour fill = s.colour == 2 ? Rgb(70, 74, 84) : Rgb(200, 206, 214);
    const int grooves = s.style == 1 ? 1 : s.style == 2 ? 2 : 0;
    ProfileBar(c, 0, 0, c.W(), c.H(), fill, grooves);
}

} // namespace morvane::render
