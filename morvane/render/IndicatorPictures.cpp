// Lamps, displays, the text panel, the horn, the bar-graph faces and the potentiometers. The
// faces that the scene draws opaque may use white; the geometry that the scene draws on top
// (bar troughs, meter pivot, slide tracks, knob centre, number windows) is placed where the
// painters of those elements expect it.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>
#include <cmath>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {
constexpr Colour Lcd = Rgb(206, 222, 196);
constexpr Colour FacePanel = Rgb(228, 230, 234);
constexpr Colour Trough = Rgb(255, 255, 255);
constexpr Colour BarFill = Rgb(40, 180, 60);
} // namespace

void PaintLamp(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const Colour lit = s.state ? ForCode(s.colour) : Rgb(150, 150, 156);
    if (s.style == 0) {
        c.FillEllipse(w / 2, h / 2, w / 2, h / 2, Outline);
        c.FillEllipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, lit);
    } else {
        c.Box(0, 0, w, h, lit, Outline, 1);
    }
    c.FillEllipse(w * 0.36, h * 0.34, w * 0.12, h * 0.1, Lighten(lit, 60));
}

void PaintDisplay(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    c.FillRect(0, 0, w, h, Rgb(24, 20, 20));
    c.SevenSegment(w * 0.18, h * 0.1, w * 0.82, h * 0.9, s.style == 1 ? s.frame : 8, Segment,
        s.style == 1 ? SegmentOff : SegmentOff);
    if (s.style != 1)
        c.SevenSegment(w * 0.18, h * 0.1, w * 0.82, h * 0.9, 8, SegmentOff, SegmentOff);
}

void PaintTextPanel(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    c.Box(0, 0, w, h, s.state ? Rgb(250, 226, 90) : Rgb(214, 216, 220), Outline, std::max(1.0, h * 0.06));
}

void PaintHorn(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    c.Box(w * 0.05, h * 0.36, w * 0.28, h * 0.64, Dark, Outline, 1);
    c.FillPolygon(
        { { w * 0.26, h * 0.36 }, { w * 0.56, h * 0.12 }, { w * 0.56, h * 0.88 }, { w * 0.26, h * 0.64 } },
        Outline);
    c.FillPolygon(
        { { w * 0.3, h * 0.4 }, { w * 0.52, h * 0.22 }, { w * 0.52, h * 0.78 }, { w * 0.3, h * 0.6 } },
        s.state ? Rgb(240, 180, 30) : Rgb(150, 150, 156));
    if (s.state)
        for (double r : { 0.2, 0.34 })
            c.FillBand(w * 0.58, h / 2, w * r + 1.5, w * r, -45, 45, Red);
}

void PaintBarGraph(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    switch (s.style) {
    case 0: // vertical face; trough x w/7 .. w/2, y h/16 .. 15h/16
    case 1: {
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        c.Box(std::floor(w / 7) - 1, std::floor(h / 16) - 1, std::floor(w / 2) + 1,
            h - std::floor(h / 16) + 1, Trough, Outline, 1);
        for (int i = 0; i <= 10; ++i) {
            const double y = h / 16 + i * (h - h / 8) / 10;
            c.Line(w * 0.58, y, i % 5 == 0 ? w * 0.86 : w * 0.74, y, 1, Outline);
        }
        return;
    }
    case 2:
        c.FillRect(0, 0, w, h, BarFill);
        return;
    case 3: // horizontal face; trough x w/16 .. 15w/16, y h/2 .. 0.86h
    case 4: {
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        c.Box(std::floor(w / 16) - 1, std::floor(h / 2) - 1, w - std::floor(w / 16) + 1, h * 0.86 + 1, Trough,
            Outline, 1);
        for (int i = 0; i <= 10; ++i) {
            const double x = w / 16 + i * (w - w / 8) / 10;
            c.Line(x, h * 0.42, x, i % 5 == 0 ? h * 0.12 : h * 0.26, 1, Outline);
        }
        return;
    }
    case 5:
        c.FillRect(0, 0, w, h, BarFill);
        return;
    case 6: { // pointer meter: pivot at (0.5w, 0.95h), scale from 150 to 30 degrees
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        const double cx = w * 0.5;
        const double cy = h * 0.95;
        const double rx = w * 0.44;
        const double ry = h * 0.84;
        for (int i = 0; i <= 12; ++i) {
            const double a = (150 - i * 10) * 3.14159265358979 / 180;
            const double k = i % 6 == 0 ? 0.8 : 0.88;
            c.Line(cx + rx * k * std::cos(a), cy - ry * k * std::sin(a), cx + rx * std::cos(a),
                cy - ry * std::sin(a), std::max(1.0, w * 0.015), i >= 10 ? Red : Outline);
        }
        c.FillEllipse(cx, cy, w * 0.05, h * 0.1, Outline);
        return;
    }
    default: // number panel; the number is written centred at (45, 5)
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        c.Box(w * 0.08, h * 0.1, w * 0.92, h * 0.88, Lcd, Outline, 1);
        return;
    }
}

void PaintPotentiometer(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    switch (s.style) {
    case 0: { // vertical slide: track from h/8 to h - h/8 under the cursor at w/5 .. w/5 + w/4 + w/7
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        const double x = w / 5 + (w / 4 + w / 7) / 2;
        c.Box(x - std::max(1.5, w * 0.05), h / 8, x + std::max(1.5, w * 0.05), h - h / 8, Dark, Outline, 1);
        for (int i = 0; i <= 10; ++i) {
            const double y = h / 8 + i * (h - h / 4) / 10;
            c.Line(w * 0.7, y, i % 5 == 0 ? w * 0.92 : w * 0.82, y, 1, Outline);
        }
        return;
    }
    case 1:
        c.Box(0, 0, w, h, Rgb(70, 72, 80), Outline, 1);
        c.FillRect(
            0, h / 2 - std::max(0.5, h * 0.08), w, h / 2 + std::max(0.5, h * 0.08), Rgb(250, 250, 250));
        return;
    case 2: { // horizontal slide: track from w/8 to w - w/8 under the cursor at 0.41h
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        const double y = h * 0.41 + (h / 4 + h / 7) / 2;
        c.Box(w / 8, y - std::max(1.5, h * 0.05), w - w / 8, y + std::max(1.5, h * 0.05), Dark, Outline, 1);
        for (int i = 0; i <= 10; ++i) {
            const double x = w / 8 + i * (w - w / 4) / 10;
            c.Line(x, h * 0.3, x, i % 5 == 0 ? h * 0.08 : h * 0.18, 1, Outline);
        }
        return;
    }
    case 3:
        c.Box(0, 0, w, h, Rgb(70, 72, 80), Outline, 1);
        c.FillRect(
            w / 2 - std::max(0.5, w * 0.08), 0, w / 2 + std::max(0.5, w * 0.08), h, Rgb(250, 250, 250));
        return;
    case 4: { // knob at (0.5w, 0.575h), scale from 225 to -45 degrees
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        const double cx = w * 0.5;
        const double cy = h * 0.575;
        for (int i = 0; i <= 10; ++i) {
            const Vec a = PictureCanvas::Polar(cx, cy, w * 0.36, 225 - i * 27);
            const Vec b = PictureCanvas::Polar(cx, cy, w * (i % 5 == 0 ? 0.46 : 0.42), 225 - i * 27);
            c.Line(a.x, a.y, b.x, b.y, 1, Outline);
        }
        c.Disc(cx, cy, w * 0.3, Rgb(70, 72, 80), Outline, 1);
        c.FillEllipse(cx, cy, w * 0.24, w * 0.24, Rgb(96, 98, 108));
        return;
    }
    default: { // number entry: window, and the up and down buttons at x 75-85, y 7-13 and 15-21
        c.Box(0, 0, w, h, FacePanel, Outline, 1);
        c.Box(w * 0.06, h * 0.1, w * 0.8, h * 0.88, Lcd, Outline, 1);
        const double bx0 = w * 75 / 90;
        const double bx1 = w * 85 / 90;
        c.Box(bx0, h * 7 / 27, bx1, h * 13 / 27, Panel, Outline, 1);
        c.Box(bx0, h * 15 / 27, bx1, h * 21 / 27, Panel, Outline, 1);
        const double mx = (bx0 + bx1) / 2;
        c.FillPolygon({ { mx, h * 8 / 27 }, { bx1 - 2, h * 12 / 27 }, { bx0 + 2, h * 12 / 27 } }, Outline);
        c.FillPolygon({ { bx0 + 2, h * 16 / 27 }, { bx1 - 2, h * 16 / 27 }, { mx, h * 20 / 27 } }, Outline);
        return;
    }
    }
}

} // namespace morvane::render
