// Limit switches, proximity sensors, light barriers and the small actuator sensors. All are
// drawn white-transparent; the design faces right, the sensing side being the right edge.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>

namespace morvane::render {

using namespace colours;
using platform::Colour;

void PaintLimitSwitch(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool on = s.state != 0;
    const double t = std::max(1.0, h * 0.06);
    if (s.style == 2) { // small door switch
        c.Box(0, h * 0.3, w * 0.6, h, Metal, Outline, 1);
        c.Line(w * 0.55, h * 0.6, w * 0.85, on ? h * 0.45 : h * 0.2, std::max(1.0, h * 0.15), Outline);
        c.Disc(w * 0.85, on ? h * 0.45 : h * 0.25, h * 0.22, Dark, Outline, 1);
        c.FillRect(w * 0.1, h * 0.5, w * 0.25, h * 0.8, on ? LedRed : LedOff);
        return;
    }
    // Body on the left, lever reaching to the roller on the sensing edge; actuated, the lever is
    // pushed back towards the body.
    const bool realistic = s.style == 1;
    const double bodyRight = w * 0.58;
    c.Box(0, h * 0.12, bodyRight, h * 0.88, realistic ? Rgb(70, 74, 84) : Panel, Outline, t);
    if (realistic) {
        c.Box(w * 0.05, h * 0.28, w * 0.2, h * 0.72, Metal, Outline, t);
        c.FillRect(w * 0.28, h * 0.3, w * 0.5, h * 0.42, Yellow);
        c.Disc(bodyRight - h * 0.18, h * 0.5, h * 0.14, Metal, Outline, t);
    }
    const double pivotX = bodyRight - h * 0.18;
    const double r = h * 0.22;
    const double rollerX = on ? w - r - w * 0.08 : w - r;
    const double rollerY = on ? h * 0.5 : h * 0.3;
    c.Line(pivotX, h * 0.5, rollerX, rollerY, std::max(1.0, h * 0.12), Outline);
    c.Disc(rollerX, rollerY, r, realistic ? Rgb(40, 40, 44) : Metal, Outline, t);
    c.Disc(w * 0.16, h * 0.5 + (realistic ? h * 0.25 : 0), h * 0.1 + 1, on ? LedRed : LedOff, Outline, 0.5);
}

namespace {

// Threaded barrel sensor lying along the design, sensing face on the right.
void Barrel(PictureCanvas& c, int kind, bool on)
{
    const double w = c.W();
    const double h = c.H();
    const double t = std::max(1.0, h * 0.03);
    c.FillRect(0, h * 0.42, w * 0.14, h * 0.58, Dark); // cable
    c.Box(w * 0.12, h * 0.26, w * 0.3, h * 0.74, Rgb(80, 84, 92), Outline, t);
    c.FillRect(w * 0.16, h * 0.3, w * 0.24, h * 0.42, on ? Orange : Rgb(110, 70, 30)); // LED
    c.Box(w * 0.3, h * 0.18, w * 0.86, h * 0.82, Metal, Outline, t);
    for (double x = w * 0.33; x < w * 0.84; x += std::max(3.0, w * 0.025))
        c.Line(x, h * 0.2, x, h * 0.8, std::max(1.0, w * 0.006), MetalDark);
    for (double x : { w * 0.38, w * 0.7 })
        c.Box(x, h * 0.08, x + w * 0.07, h * 0.92, Steel, Outline, t);
    const Colour face = kind == 1 ? Rgb(230, 150, 40) : kind == 2 ? Rgb(60, 60, 70) : Rgb(120, 120, 120);
    c.Box(w * 0.86, h * 0.22, w, h * 0.78, face, Outline, t);
    if (kind == 3)
        for (double y = h * 0.3; y < h * 0.72; y += std::max(3.0, h * 0.08))
            c.Line(w * 0.88, y, w * 0.98, y, 1, Dark);
}

} // namespace

void PaintProximitySensor(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool on = s.state != 0;
    if (s.style >= 1 && s.style <= 3) {
        Barrel(c, s.style, on);
        return;
    }
    if (s.style == 4) { // analog: a square housing; the arrow is drawn by the scene
        c.Box(0, 0, w, h, Rgb(220, 224, 230), Outline, std::max(1.0, w * 0.05));
        c.FillRect(w * 0.8, h * 0.15, w * 0.95, h * 0.85, Dark);
        c.FillRect(w * 0.1, h * 0.1, w * 0.25, h * 0.25, on ? Orange : LedOff);
        return;
    }
    // Symbol: serves both sides of its axis, so sensing faces at both ends.
    c.Box(0, h * 0.1, w, h * 0.9, Rgb(220, 224, 230), Outline, std::max(1.0, h * 0.08));
    c.FillRect(1, h * 0.2, w * 0.14, h * 0.8, Dark);
    c.FillRect(w * 0.86, h * 0.2, w - 1, h * 0.8, Dark);
    c.FillPolygon(
        { { w * 0.5, h * 0.22 }, { w * 0.66, h * 0.5 }, { w * 0.5, h * 0.78 }, { w * 0.34, h * 0.5 } },
        on ? Orange : Rgb(150, 150, 150));
}

void PaintLightBarrier(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool on = s.state != 0;
    const bool emitter = s.style == 0 || s.style == 1;
    const double t = std::max(1.0, std::min(w, h) * 0.05);
    if (s.style == 4) { // reflective sensor with two lenses
        c.Box(0, 0, w * 0.9, h, Rgb(60, 64, 74), Outline, t);
        c.Box(w * 0.9 - t, h * 0.12, w, h * 0.88, Rgb(90, 94, 104), Outline, t);
        c.Disc(w * 0.95, h * 0.32, h * 0.12, Rgb(200, 40, 30), Outline, t);
        c.Disc(w * 0.95, h * 0.68, h * 0.12, Rgb(40, 40, 48), Outline, t);
        c.Box(w * 0.1, h * 0.1, w * 0.3, h * 0.25, on ? Orange : LedOff, Outline, t);
        c.FillRect(w * 0.1, h * 0.75, w * 0.6, h * 0.85, Yellow);
        return;
    }
    const bool realistic = s.style == 1 || s.style == 3;
    c.Box(0, h * 0.08, w * 0.85, h * 0.92, realistic ? Rgb(230, 190, 40) : Rgb(220, 224, 230), Outline, t);
    c.Box(w * 0.85 - t, h * 0.2, w, h * 0.8, Dark, Outline, t);
    const Colour lens = emitter ? Rgb(220, 40, 30) : Rgb(40, 60, 120);
    c.FillEllipse(w * 0.93, h * 0.5, w * 0.04, h * 0.2, lens);
    if (!realistic) {
        // Emitter: a triangle pointing out; receiver: pointing in.
        if (emitter)
            c.FillPolygon({ { w * 0.35, h * 0.28 }, { w * 0.62, h * 0.5 }, { w * 0.35, h * 0.72 } }, Outline);
        else
            c.FillPolygon({ { w * 0.62, h * 0.28 }, { w * 0.35, h * 0.5 }, { w * 0.62, h * 0.72 } }, Outline);
    }
    c.Box(w * 0.08, h * 0.2, w * 0.22, h * 0.42, on ? (emitter ? LedGreen : Orange) : LedOff, Outline, 1);
}

void PaintMagneticSensor(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool on = s.state != 0;
    if (s.style == 0) {
        c.FillRect(0, 0, w, h, on ? LedRed : Rgb(90, 94, 104));
        return;
    }
    const double t = std::max(1.0, h * 0.05);
    if (s.style == 2) { // analog strip with a scale
        c.Box(0, h * 0.15, w, h * 0.85, Rgb(150, 156, 166), Outline, t);
        for (int i = 0; i <= 20; ++i) {
            const double x = w * 0.05 + i * w * 0.9 / 20;
            c.Line(x, h * 0.2, x, i % 5 == 0 ? h * 0.6 : h * 0.42, std::max(1.0, w * 0.002), Outline);
        }
        c.Box(w * 0.9, h * 0.55, w * 0.98, h * 0.8, Dark, Outline, t);
        return;
    }
    c.FillRect(0, h * 0.42, w * 0.2, h * 0.58, Dark); // cable
    c.Box(w * 0.18, h * 0.1, w, h * 0.9, Rgb(150, 156, 166), Outline, t);
    c.Box(w * 0.75, h * 0.25, w * 0.9, h * 0.75, on ? LedRed : LedOff, Outline, t);
    c.FillRect(w * 0.3, h * 0.35, w * 0.65, h * 0.5, MetalDark);
}

void PaintRotarySensor(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double t = std::max(1.0, std::min(w, h) * 0.04);
    c.Box(0, 0, w, h, Rgb(150, 156, 166), Outline, t);
    c.Box(w * 0.25, h * 0.25, w * 0.75, h * 0.75, Rgb(90, 94, 104), Outline, t);
    c.Disc(w / 2, h / 2, std::min(w, h) * 0.14, s.state ? LedRed : LedOff, Outline, t);
}

} // namespace morvane::render
