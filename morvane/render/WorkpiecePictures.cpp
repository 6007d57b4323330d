// Feeders, the workpieces they put into the scene, and the storage bin bars.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {

// The object itself inside left..right by top..bottom.
void DrawObject(PictureCanvas& c, const PictureSpec& s, double l, double t, double r, double b)
{
    const double w = r - l;
    const double h = b - t;
    const double o = std::max(1.0, std::min(w, h) * 0.05);
    switch (s.style) {
    case 0: // cardboard box with tape
        c.Box(l, t + h * 0.1, r, b, Cardboard, Outline, o);
        c.FillRect(l + w * 0.42, t + h * 0.1 + o, l + w * 0.58, b - o, Rgb(226, 196, 140));
        return;
    case 1: // sack
        c.FillEllipse(l + w / 2, t + h * 0.58, w * 0.48, h * 0.42, Outline);
        c.FillEllipse(l + w / 2, t + h * 0.58, w * 0.48 - o, h * 0.42 - o, Rgb(214, 196, 150));
        c.FillRect(l + w * 0.38, t, l + w * 0.62, t + h * 0.2, Rgb(170, 150, 100));
        return;
    case 2: // heap of grain
        c.FillPolygon({ { l, b }, { l + w * 0.2, t + h * 0.45 }, { l + w * 0.5, t + h * 0.2 },
                          { l + w * 0.8, t + h * 0.45 }, { r, b } },
            Rgb(220, 180, 60));
        for (double x = l + w * 0.25; x < r - w * 0.2; x += w * 0.15)
            c.FillEllipse(
                x, t + h * 0.65, std::max(0.8, w * 0.03), std::max(0.8, h * 0.03), Rgb(170, 130, 30));
        return;
    case 3: // steel box
        c.Box(l, t + h * 0.1, r, b, Rgb(150, 156, 166), Outline, o);
        c.FillRect(l + o, t + h * 0.1 + o, r - o, t + h * 0.3, Rgb(200, 206, 214));
        return;
    case 4: // plastic crate
        c.Box(l, t + h * 0.1, r, b, Rgb(40, 100, 200), Outline, o);
        for (int i = 1; i < 4; ++i)
            c.FillRect(l + w * i / 4 - o / 2, t + h * 0.25, l + w * i / 4 + o / 2, b - o, Rgb(20, 60, 140));
        return;
    case 5: // coloured box
        c.Box(l, t + h * 0.1, r, b, ForCode(s.colour), Outline, o);
        c.FillRect(l + o, t + h * 0.1 + o, r - o, t + h * 0.25, Lighten(ForCode(s.colour), 40));
        return;
    case 6: { // bottle, filled to its level
        const double fill = s.frames > 0 ? static_cast<double>(s.frame) / (s.frames - 1) : 0;
        c.Box(l + w * 0.4, t, l + w * 0.6, t + h * 0.3, Rgb(150, 200, 160), Outline, o);
        c.Box(l + w * 0.22, t + h * 0.3, l + w * 0.78, b, Rgb(190, 230, 200), Outline, o);
        const double body = b - o - (t + h * 0.3 + o);
        if (s.state == 2 && fill > 0)
            c.FillRect(l + w * 0.22 + o, b - o - body * fill, l + w * 0.78 - o, b - o, Liquid);
        return;
    }
    case 7: { // barrel, filled to its level
        const double fill = s.frames > 0 ? static_cast<double>(s.frame) / (s.frames - 1) : 0;
        c.Box(l + w * 0.1, t, r - w * 0.1, b, Rgb(196, 200, 208), Outline, o);
        if (s.state == 2 && fill > 0)
            c.FillRect(
                l + w * 0.1 + o, b - o - (h - 2 * o) * fill, r - w * 0.1 - o, b - o, Rgb(120, 150, 60));
        for (double y : { 0.3, 0.7 })
            c.FillRect(l + w * 0.1, t + h * y - o / 2, r - w * 0.1, t + h * y + o / 2, Outline);
        return;
    }
    case 8: // person
        c.Disc(l + w / 2, t + h * 0.14, std::min(w, h) * 0.13, Rgb(240, 200, 160), Outline, o);
        c.FillRect(l + w * 0.32, t + h * 0.3, l + w * 0.68, t + h * 0.65, Rgb(40, 90, 170));
        c.FillRect(l + w * 0.32, t + h * 0.65, l + w * 0.46, b, Rgb(50, 50, 60));
        c.FillRect(l + w * 0.54, t + h * 0.65, l + w * 0.68, b, Rgb(50, 50, 60));
        c.FillRect(l + w * 0.2, t + h * 0.32, l + w * 0.3, t + h * 0.6, Rgb(40, 90, 170));
        c.FillRect(l + w * 0.7, t + h * 0.32, l + w * 0.8, t + h * 0.6, Rgb(40, 90, 170));
        return;
    default: // car, side view
        c.FillPolygon({ { l + w * 0.25, t + h * 0.35 }, { l + w * 0.7, t + h * 0.35 },
                          { l + w * 0.85, t + h * 0.55 }, { l + w * 0.15, t + h * 0.55 } },
            Rgb(200, 30, 30));
        c.Box(l, t + h * 0.52, r, t + h * 0.8, Rgb(200, 30, 30), Outline, o);
        c.FillRect(l + w * 0.3, t + h * 0.4, l + w * 0.68, t + h * 0.52, Glass);
        c.Disc(l + w * 0.24, t + h * 0.8, std::min(w, h) * 0.12, Black, Outline, o);
        c.Disc(l + w * 0.76, t + h * 0.8, std::min(w, h) * 0.12, Black, Outline, o);
        return;
    }
}

} // namespace

void PaintWorkpiece(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    if (s.state == 2) {
        DrawObject(c, s, 0, 0, w, h);
        return;
    }
    // Feeder: a chute frame showing what it gives; emitting, a green arrow and lamp.
    c.Box(0, 0, w, h, Rgb(120, 126, 136), Outline, 1);
    c.FillRect(2, 2, w - 2, h - 2, Rgb(226, 230, 236));
    DrawObject(c, s, w * 0.22, h * 0.12, w * 0.78, h * 0.62);
    const Colour mark = s.state ? LedGreen : Rgb(150, 150, 156);
    c.FillPolygon({ { w * 0.3, h * 0.68 }, { w * 0.7, h * 0.68 }, { w * 0.5, h * 0.94 } }, mark);
    c.FillRect(w * 0.78, h * 0.72, w * 0.94, h * 0.9, s.state ? LedGreen : LedOff);
}

void PaintStop(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    if (s.shape == 0) {
        c.Box(0, 0, w, h, Steel, Outline, 1);
        c.FillRect(1, 1, w - 1, h * 0.35, MetalLight);
        return;
    }
    // Inclined: a bar from the top-left to the bottom-right corner.
    const double thick = std::max(3.0, w * 0.12);
    c.Line(0, 0, w, h, thick + 2, Outline);
    c.Line(0, 0, w, h, thick, Steel);
}

} // namespace morvane::render
