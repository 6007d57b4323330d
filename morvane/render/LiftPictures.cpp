// The lift shaft with its cabin and the building views.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {
constexpr int PositionMin = -40;
constexpr int PositionMax = 770;
constexpr int CabinHeight = 200; // in cabin positions; a floor is 240
} // namespace

void PaintLift(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double roomBottom = h * 0.1;
    const double shaftL = w * 0.22;
    const double shaftR = w * 0.86;
    const double t = std::max(1.0, w * 0.012);
    // Scene positions onto the shaft below the machine room: pit at the bottom, head room at the top.
    const double k = (h - roomBottom) / (PositionMax + CabinHeight - PositionMin);
    auto yOf = [&](double position) { return h - (position - PositionMin) * k; };

    c.FillRect(shaftL, roomBottom, shaftR, h, Rgb(226, 228, 232)); // shaft
    c.Box(
        shaftL - w * 0.04, 0, shaftR + w * 0.04, roomBottom, Rgb(170, 176, 186), Outline, t); // machine room
    c.Disc((shaftL + shaftR) / 2, roomBottom * 0.5, roomBottom * 0.3, MotorBlue, Outline, t);
    c.FillRect(shaftL - w * 0.04, roomBottom, shaftL, h, Rgb(150, 150, 150)); // shaft walls
    c.FillRect(shaftR, roomBottom, shaftR + w * 0.04, h, Rgb(150, 150, 150));
    for (int floor = 0; floor < 4; ++floor) {
        const double y = yOf(240.0 * floor);
        c.Box(0, y, shaftL, y + std::max(3.0, h * 0.012), Dark, Outline, 1); // landing
        c.Box(shaftR, y, w, y + std::max(3.0, h * 0.012), Dark, Outline, 1);
        c.FillRect(w * 0.04, y - h * 0.08, shaftL - w * 0.05, y, Rgb(160, 166, 176)); // landing door
        c.FillRect(w * 0.06, y - h * 0.075, shaftL - w * 0.07, y - h * 0.005, Rgb(200, 204, 210));
        c.Disc(w * 0.93, y - h * 0.04, w * 0.025, Red, Outline, 1); // call button
    }
    const double position = std::clamp(s.frame, PositionMin, PositionMax);
    const double cabBottom = yOf(position);
    const double cabTop = yOf(position + CabinHeight);
    const double ropeX = (shaftL + shaftR) / 2;
    c.FillRect(ropeX - 0.75, roomBottom, ropeX + 0.75, cabTop, Outline);
    c.Box(shaftL + w * 0.03, cabTop, shaftR - w * 0.03, cabBottom, Rgb(214, 190, 120), Outline, t * 1.5);
    // Cabin door: two leaves that open from the middle, 8 steps.
    const double dl = shaftL + w * 0.08;
    const double dr = shaftR - w * 0.08;
    const double dm = (dl + dr) / 2;
    const double open = (dm - dl) * s.shape / 8.0 * 0.95;
    c.FillRect(dl, cabTop + (cabBottom - cabTop) * 0.12, dr, cabBottom - t * 1.5, Rgb(90, 80, 60));
    c.Box(dl, cabTop + (cabBottom - cabTop) * 0.12, dm - open, cabBottom - t * 1.5, Rgb(176, 182, 192),
        Outline, 1);
    c.Box(dm + open, cabTop + (cabBottom - cabTop) * 0.12, dr, cabBottom - t * 1.5, Rgb(176, 182, 192),
        Outline, 1);
}

void PaintBuilding(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double t = std::max(2.0, std::min(w, h) * 0.015);
    switch (s.style) {
    case 0: { // section: roof, three storeys; the rooms stay see-through
        c.FillPolygon({ { 0, h * 0.22 }, { w / 2, 0 }, { w, h * 0.22 } }, Roof);
        c.FillRect(w * 0.03, h * 0.22, w * 0.03 + t * 2, h, Wall);
        c.FillRect(w * 0.97 - t * 2, h * 0.22, w * 0.97, h, Wall);
        for (int floor = 0; floor < 4; ++floor) {
            const double y = h - floor * (h * 0.78 / 3);
            c.FillRect(0, y - t * 2, w, y, Rgb(120, 120, 126));
        }
        for (int floor = 0; floor < 3; ++floor) {
            const double y = h - floor * (h * 0.78 / 3);
            c.FillRect(w * 0.5 - t, y - h * 0.26 + t * 2, w * 0.5 + t, y - h * 0.12,
                Wall); // inner wall with a door gap
        }
        return;
    }
    case 1: { // facade
        c.FillPolygon({ { 0, h * 0.3 }, { w / 2, 0 }, { w, h * 0.3 } }, Roof);
        c.Box(w * 0.05, h * 0.3, w * 0.95, h, Rgb(236, 214, 176), Outline, t);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col) {
                const double x = w * (0.15 + col * 0.28);
                const double y = h * (0.38 + row * 0.3);
                if (row == 1 && col == 1) {
                    c.Box(x + w * 0.02, y, x + w * 0.16, h, Wood, Outline, t); // door
                    continue;
                }
                c.Box(x, y, x + w * 0.18, y + h * 0.18, Glass, Outline, t);
                c.FillRect(x + w * 0.09 - t / 2, y, x + w * 0.09 + t / 2, y + h * 0.18, Outline);
            }
        return;
    }
    default: { // plans: outer walls, inner walls with door gaps, rooms see-through
        const int storeys = s.style == 2 ? 2 : 1;
        for (int i = 0; i < storeys; ++i) {
            const double top = h * i / storeys;
            const double bottom = h * (i + 1) / storeys;
            const double ph = bottom - top;
            const double wt = t * 2.5;
            c.FillRect(0, top, w, top + wt, Wall);
            c.FillRect(0, bottom - wt, w, bottom, Wall);
            c.FillRect(0, top, wt, bottom, Wall);
            c.FillRect(w - wt, top, w, bottom, Wall);
            c.FillRect(w * 0.45, top, w * 0.45 + t, top + ph * 0.4, Wall);
            c.FillRect(w * 0.45, top + ph * 0.6, w * 0.45 + t, bottom, Wall);
            c.FillRect(w * 0.45, top + ph * 0.5, w * 0.7, top + ph * 0.5 + t, Wall);
            c.FillRect(w * 0.8, top + ph * 0.5, w, top + ph * 0.5 + t, Wall);
            c.FillRect(w * 0.3, bottom - wt, w * 0.42, bottom, Glass); // windows in the outer wall
            c.FillRect(w * 0.6, top, w * 0.75, top + wt, Glass);
        }
        return;
    }
    }
}

} // namespace morvane::render
