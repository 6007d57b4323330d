// Vacuum cups, grippers, rotary actuators and machines.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane::render {

using namespace colours;
using platform::Colour;

void PaintVacuumCup(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double t = std::max(1.0, w * 0.03);
    c.Box(w * 0.38, 0, w * 0.62, h * 0.3, Metal, Outline, t); // fitting
    for (int i = 0; i < 3; ++i) { // bellows
        const double y = h * (0.3 + i * 0.12);
        c.FillPolygon(
            { { w * 0.3, y }, { w * 0.7, y }, { w * 0.6, y + h * 0.12 }, { w * 0.4, y + h * 0.12 } },
            Outline);
        c.FillPolygon({ { w * 0.3 + t, y + t }, { w * 0.7 - t, y + t }, { w * 0.6 - t, y + h * 0.12 - t },
                          { w * 0.4 + t, y + h * 0.12 - t } },
            Rgb(60, 62, 70));
    }
    c.FillPolygon(
        { { w * 0.36, h * 0.66 }, { w * 0.64, h * 0.66 }, { w * 0.98, h * 0.98 }, { w * 0.02, h * 0.98 } },
        Outline);
    c.FillPolygon(
        { { w * 0.38, h * 0.68 }, { w * 0.62, h * 0.68 }, { w * 0.94, h * 0.96 }, { w * 0.06, h * 0.96 } },
        Rgb(70, 72, 80));
    if (s.state) { // suction on: arrows drawn into the cup
        c.FillPolygon({ { w * 0.5, h * 0.72 }, { w * 0.62, h * 0.9 }, { w * 0.38, h * 0.9 } }, LedGreen);
        c.FillRect(w * 0.1, h * 0.04, w * 0.3, h * 0.2, LedGreen);
    }
}

void PaintGripper(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double t = std::max(1.0, w * 0.015);
    const bool electric = s.style == 1;
    const bool closed = s.state != 0;
    const double bodyBottom = electric ? h * 0.55 : h * 0.45;
    c.Box(w * 0.1, 0, w * 0.9, bodyBottom, electric ? Rgb(60, 64, 72) : PneumaticBlue, Outline, t);
    if (electric)
        c.Box(w * 0.25, h * 0.05, w * 0.75, h * 0.25, Rgb(90, 94, 104), Outline, t);
    c.Box(w * 0.05, bodyBottom - h * 0.06, w * 0.95, bodyBottom + h * 0.04, Metal, Outline, t); // guide
    const double gap = closed ? w * 0.04 : w * 0.3;
    const double jawW = w * 0.16;
    for (int side : { -1, 1 }) {
        const double inner = w / 2 + side * gap / 2;
        const double outer = inner + side * jawW;
        c.Box(
            std::min(inner, outer), bodyBottom + h * 0.04 - t, std::max(inner, outer), h, Steel, Outline, t);
        c.FillRect(std::min(inner, outer) + t, h * 0.85, std::max(inner, outer) - t, h * 0.98, MetalDark);
    }
}

void PaintRotaryActuator(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool realistic = s.style == 1;
    // The arm angle of the frame: home in the first frame, the end angle in the last.
    const double maxAngle = realistic ? 170 : 90;
    double alpha = s.frame == 0 ? 0 : s.frame * 10.0 + 5;
    if (s.frame >= s.frames - 1)
        alpha = maxAngle;
    Vec pivot {};
    double angle = 0;
    double len = 0;
    switch (s.facing) {
    case Facing::Right: // pivot at the bottom, arm from left via up to right
        pivot = { w / 2, h * 0.86 };
        angle = 180 - alpha;
        len = std::min(w * 0.44, h * 0.76);
        break;
    case Facing::Left: // pivot at the top, arm from right via down to left
        pivot = { w / 2, h * 0.14 };
        angle = -alpha;
        len = std::min(w * 0.44, h * 0.76);
        break;
    case Facing::Up: // pivot at the left, arm from down via right to up
        pivot = { w * 0.14, h / 2 };
        angle = -90 + alpha;
        len = std::min(h * 0.44, w * 0.76);
        break;
    case Facing::Down: // pivot at the right, arm from up via left to down
        pivot = { w * 0.86, h / 2 };
        angle = 90 + alpha;
        len = std::min(h * 0.44, w * 0.76);
        break;
    }
    const double base = std::min(w, h);
    const double t = std::max(1.0, base * 0.02);
    if (!realistic) {
        c.Disc(pivot.x, pivot.y, base * 0.12, PneumaticBlue, Outline, 1);
        const Vec tip = PictureCanvas::Polar(pivot.x, pivot.y, len, angle);
        c.Line(pivot.x, pivot.y, tip.x, tip.y, std::max(2.0, base * 0.12), Outline);
        c.FillEllipse(tip.x, tip.y, base * 0.08, base * 0.08, Outline);
        c.FillEllipse(pivot.x, pivot.y, base * 0.05, base * 0.05, OffWhite);
        return;
    }
    // Drive housing around the pivot, a flat lever with a tool plate at its end.
    c.Disc(pivot.x, pivot.y, base * 0.14, PneumaticBlue, Outline, t);
    c.FillBand(pivot.x, pivot.y, base * 0.17, base * 0.14, 0, 360, Metal);
    const Vec tip = PictureCanvas::Polar(pivot.x, pivot.y, len * 0.92, angle);
    c.Line(pivot.x, pivot.y, tip.x, tip.y, base * 0.1, Outline);
    c.Line(pivot.x, pivot.y, tip.x, tip.y, base * 0.1 - 2 * t, Rgb(200, 206, 214));
    const Vec p0 = PictureCanvas::Polar(tip.x, tip.y, base * 0.09, angle + 90);
    const Vec p1 = PictureCanvas::Polar(tip.x, tip.y, base * 0.09, angle - 90);
    c.Line(p0.x, p0.y, p1.x, p1.y, base * 0.05, Outline);
    c.Disc(pivot.x, pivot.y, base * 0.06, Chrome, Outline, t);
}

namespace {

void Lamp(PictureCanvas& c, double x, double y, double r, bool on)
{
    c.Disc(x, y, r, on ? LedGreen : Rgb(40, 80, 40), Outline, std::max(1.0, r * 0.2));
}

void Blade(PictureCanvas& c, double cx, double cy, double r, double turn, bool motion)
{
    const double t = std::max(1.0, r * 0.03);
    std::vector<Vec> teeth;
    for (int i = 0; i < 48; ++i) {
        const double a = turn + i * 7.5;
        teeth.push_back(PictureCanvas::Polar(cx, cy, i % 2 ? r : r * 0.9, a));
    }
    c.FillPolygon(teeth, Outline);
    c.FillEllipse(cx, cy, r * 0.86, r * 0.86, Rgb(210, 214, 222));
    c.Disc(cx, cy, r * 0.15, Dark, Outline, t);
    if (motion)
        for (double a : { 20.0, 140.0, 260.0 })
            c.FillBand(cx, cy, r * 0.7, r * 0.62, a + turn, a + turn + 60, Red);
}

} // namespace

void PaintMachine(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool on = s.state != 0;
    const double t = std::max(1.0, std::min(w, h) * 0.015);
    switch (s.style) {
    case 0: { // drill: motor head, spindle, bit
        c.Box(w * 0.1, 0, w * 0.9, h * 0.3, MachineGreen, Outline, t);
        Lamp(c, w * 0.3, h * 0.06, w * 0.08, on);
        c.Box(w * 0.3, h * 0.3, w * 0.7, h * 0.5, Metal, Outline, t);
        c.Box(w * 0.42, h * 0.5, w * 0.58, h * 0.62, Steel, Outline, t);
        c.FillPolygon({ { w * 0.44, h * 0.62 }, { w * 0.56, h * 0.62 }, { w * 0.56, h * 0.92 },
                          { w * 0.5, h }, { w * 0.44, h * 0.92 } },
            Dark);
        for (double y = h * 0.66; y < h * 0.9; y += h * 0.05)
            c.Line(w * 0.44, y, w * 0.56, y + h * 0.025, t, Steel);
        if (on)
            for (int side : { -1, 1 })
                c.Line(w * 0.5 + side * w * 0.14, h * 0.7, w * 0.5 + side * w * 0.14, h * 0.9, t * 2, Red);
        return;
    }
    case 1:
    case 2: { // circular saws: housing with the blade below it
        const bool second = s.style == 2;
        const double cx = second ? w * 0.5 : w * 0.45;
        const double cy = second ? h * 0.58 : h * 0.6;
        const double r = std::min(w, h) * (second ? 0.38 : 0.36);
        Blade(c, cx, cy, r, on ? 3.75 : 0, on);
        c.FillBand(cx, cy, r * 1.1, r * 0.92, second ? 30 : 0, second ? 150 : 180, MachineGreen);
        c.Box(second ? w * 0.35 : w * 0.65, second ? 0 : h * 0.05, second ? w * 0.65 : w,
            second ? h * 0.2 : h * 0.3, MachineGreen, Outline, t);
        Lamp(c, second ? w * 0.5 : w * 0.85, second ? h * 0.1 : h * 0.17, std::min(w, h) * 0.04, on);
        return;
    }
    case 3: { // mixer: motor on top, long shaft, impeller
        c.Box(w * 0.15, 0, w * 0.85, h * 0.18, MachineGreen, Outline, t);
        Lamp(c, w * 0.5, h * 0.09, w * 0.1, on);
        c.Box(w * 0.45, h * 0.18, w * 0.55, h * 0.85, Chrome, Outline, t);
        const double spread = on ? 0.3 : 0.42;
        c.FillPolygon(
            { { w * 0.5, h * 0.82 }, { w * (0.5 - spread), h * 0.86 }, { w * 0.5, h * 0.9 } }, Steel);
        c.FillPolygon(
            { { w * 0.5, h * 0.82 }, { w * (0.5 + spread), h * 0.86 }, { w * 0.5, h * 0.9 } }, Steel);
        c.FillEllipse(w * 0.5, h * 0.86, w * 0.08, h * 0.02, Outline);
        if (on)
            c.FillBand(w * 0.5, h * 0.86, w * 0.48, w * 0.42, 200, 340, Red);
        return;
    }
    case 4: { // pump: volute with inlet and outlet, motor behind
        c.Box(w * 0.5, h * 0.3, w * 0.98, h * 0.75, MotorBlue, Outline, t);
        for (double y = h * 0.36; y < h * 0.7; y += h * 0.07)
            c.Line(w * 0.55, y, w * 0.94, y, t, Rgb(44, 72, 118));
        c.Box(0, h * 0.42, w * 0.15, h * 0.6, Metal, Outline, t);
        c.Box(w * 0.2, 0, w * 0.38, h * 0.2, Metal, Outline, t);
        c.Disc(w * 0.3, h * 0.5, std::min(w, h) * 0.32, MachineGreen, Outline, t);
        c.Disc(w * 0.3, h * 0.5, std::min(w, h) * 0.1, Metal, Outline, t);
        c.Box(w * 0.1, h * 0.85, w * 0.95, h, Dark, Outline, t);
        Lamp(c, w * 0.74, h * 0.18, std::min(w, h) * 0.06, on);
        if (on)
            c.FillBand(w * 0.3, h * 0.5, std::min(w, h) * 0.24, std::min(w, h) * 0.19, 30, 150, Liquid);
        return;
    }
    case 5: { // fan: round guard and blades
        const double cx = w / 2;
        const double cy = h / 2;
        const double r = std::min(w, h) * 0.48;
        c.FillBand(cx, cy, r, r * 0.94, 0, 360, Outline);
        const double turn = on ? 30 : 0;
        for (int i = 0; i < 3; ++i) {
            const double a = turn + i * 120;
            const Vec p0 = PictureCanvas::Polar(cx, cy, r * 0.15, a - 25);
            const Vec p1 = PictureCanvas::Polar(cx, cy, r * 0.85, a - 18);
            const Vec p2 = PictureCanvas::Polar(cx, cy, r * 0.88, a + 12);
            const Vec p3 = PictureCanvas::Polar(cx, cy, r * 0.15, a + 25);
            c.FillPolygon({ p0, p1, p2, p3 }, Rgb(90, 130, 170));
        }
        c.Disc(cx, cy, r * 0.16, Dark, Outline, t);
        for (int i = 0; i < 8; ++i) {
            const Vec a = PictureCanvas::Polar(cx, cy, r * 0.94, i * 45);
            c.Line(cx, cy, a.x, a.y, t, Rgb(120, 124, 132));
        }
        Lamp(c, w * 0.9, h * 0.9, r * 0.07, on);
        if (on)
            for (double a : { 60.0, 180.0, 300.0 })
                c.FillBand(cx, cy, r * 0.9, r * 0.86, a, a + 40, Red);
        return;
    }
    default: { // compressor: receiver tank, motor and pump on top
        c.Disc(w * 0.2, h * 0.68, h * 0.26, Red, Outline, t);
        c.Disc(w * 0.8, h * 0.68, h * 0.26, Red, Outline, t);
        c.Box(w * 0.2, h * 0.42, w * 0.8, h * 0.94, Red, Outline, t);
        c.FillRect(w * 0.2, h * 0.42 + t, w * 0.8, h * 0.94 - t, Red);
        c.Box(w * 0.15, h * 0.08, w * 0.5, h * 0.42, MotorBlue, Outline, t);
        c.Box(w * 0.55, h * 0.02, w * 0.82, h * 0.42, Metal, Outline, t);
        for (double y = h * 0.08; y < h * 0.38; y += h * 0.06)
            c.Line(w * 0.57, y, w * 0.8, y, t, MetalDark);
        c.Disc(w * 0.88, h * 0.22, h * 0.08, OffWhite, Outline, t); // gauge
        Lamp(c, w * 0.32, h * 0.25, h * 0.06, on);
        return;
    }
    }
}

} // namespace morvane::render
