// Tanks, valves and pipes. Valve passages and pipe legs sit where the pipe network's edge tests
// expect them: a horizontal valve's passage is the 10-pixel row ending 10 pixels above its
// lower edge; a corner's legs are 10 pixels wide on the halves of the edges they reach.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>
#include <cmath>

namespace morvane::render {

using namespace colours;
using platform::Colour;

namespace {
constexpr Colour TankGlass = Rgb(226, 234, 240);
constexpr Colour TankWall = Rgb(96, 102, 112);
} // namespace

void PaintTank(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    if (s.style <= 1) {
        const bool liquid = s.style == 0;
        const double t = std::max(1.0, w * 0.05);
        const double top = h * 0.08;
        const double bottom = h * 0.9;
        c.FillRect(w * 0.1, bottom, w * 0.18, h, TankWall); // legs
        c.FillRect(w * 0.82, bottom, w * 0.9, h, TankWall);
        c.Box(w * 0.04, top, w * 0.96, bottom, TankGlass, TankWall, t);
        const double inner = bottom - t - (top + t);
        // Levels 0 (about 3 per cent) to B (full); C spills over the rim.
        const double level = s.frame >= 12 ? 1.0 : std::max(0.03, s.frame / 11.0);
        const double surface = bottom - t - inner * level;
        c.FillRect(w * 0.04 + t, surface, w * 0.96 - t, bottom - t, liquid ? Liquid : Solid);
        if (!liquid)
            for (double x = w * 0.1; x < w * 0.9; x += w * 0.12)
                c.FillEllipse(x, surface + 1, w * 0.04, std::max(1.0, h * 0.015), SolidDark);
        if (s.frame >= 12) {
            c.FillRect(w * 0.04, top - h * 0.05, w * 0.96, top + t, liquid ? Liquid : Solid);
            c.FillRect(0, top - h * 0.02, w * 0.06, bottom, liquid ? Liquid : Solid);
            c.FillRect(w * 0.94, top - h * 0.02, w, bottom, liquid ? Liquid : Solid);
        }
        return;
    }
    // Second version: walls around a see-through window over x w/6 .. 5w/6, y h/15 .. h - h/3.6,
    // where the scene draws the material first.
    const double wx0 = w / 6;
    const double wx1 = w - w / 6;
    const double wy0 = h / 15;
    const double wy1 = h - h / 3.6;
    const double t = std::max(1.0, w * 0.02);
    c.FillRect(wx0 - w * 0.1, wy0 - h * 0.05, wx1 + w * 0.1, wy1 + h * 0.1, TankWall);
    c.FillRect(
        wx0 - w * 0.1 + t, wy0 - h * 0.05 + t, wx1 + w * 0.1 - t, wy1 + h * 0.1 - t, Rgb(176, 182, 192));
    c.FillPolygon({ { wx0 - w * 0.1, wy1 + h * 0.1 }, { wx1 + w * 0.1, wy1 + h * 0.1 }, { w * 0.58, h * 0.9 },
                      { w * 0.42, h * 0.9 } },
        TankWall);
    c.FillRect(w * 0.44, h * 0.9, w * 0.56, h, TankWall); // outlet
    c.FillRect(wx0 - w * 0.08, wy1 + h * 0.1, wx0 - w * 0.04, h, Outline); // legs
    c.FillRect(wx1 + w * 0.04, wy1 + h * 0.1, wx1 + w * 0.08, h, Outline);
    const double ix0 = std::floor(wx0);
    const double iy0 = std::floor(wy0);
    c.FillRect(ix0 - t, iy0 - t, std::ceil(wx1) + t, std::ceil(wy1) + t, Outline);
    c.FillRect(ix0, iy0, std::ceil(wx1), std::ceil(wy1), SeeThrough);
    if (s.style >= 3) {
        const bool liquid = s.style == 3;
        const double surface = wy0 + (wy1 - wy0) * 0.45;
        c.FillRect(ix0, surface, std::ceil(wx1), std::ceil(wy1), liquid ? Liquid : Solid);
    }
    for (int i = 1; i < 10; ++i) { // level scale beside the window
        const double y = wy0 + (wy1 - wy0) * i / 10;
        c.FillRect(wx1 + t, y - 0.5, wx1 + w * (i % 5 == 0 ? 0.08 : 0.05), y + 0.5 + (i % 5 == 0), Outline);
    }
}

void PaintValve(PictureCanvas& c, const PictureSpec& s)
{
    // Designed as the horizontal valve, 31 x 40: passage rows 20-30.
    const double w = c.W();
    const double h = c.H();
    const double y0 = h * 0.5;
    const double y1 = h * 0.75;
    const Colour inside = s.state == 1 ? Liquid : PipeEmpty;
    c.FillRect(0, y0, w, y1, Outline);
    c.FillRect(0, y0 + 1.5, w, y1 - 1.5, inside);
    const double mx = w / 2;
    const double my = (y0 + y1) / 2;
    const Colour body = s.state == 0 ? Red : LedGreen;
    c.FillPolygon(
        { { mx - w * 0.36, my - h * 0.16 }, { mx, my }, { mx - w * 0.36, my + h * 0.16 } }, Outline);
    c.FillPolygon(
        { { mx + w * 0.36, my - h * 0.16 }, { mx, my }, { mx + w * 0.36, my + h * 0.16 } }, Outline);
    c.FillPolygon(
        { { mx - w * 0.32, my - h * 0.12 }, { mx - 1.5, my }, { mx - w * 0.32, my + h * 0.12 } }, body);
    c.FillPolygon(
        { { mx + w * 0.32, my - h * 0.12 }, { mx + 1.5, my }, { mx + w * 0.32, my + h * 0.12 } }, body);
    c.FillRect(mx - 1, h * 0.22, mx + 1, my, Outline); // stem
    c.Box(w * 0.2, h * 0.02, w * 0.8, h * 0.24, Rgb(160, 166, 176), Outline, 1); // actuator
    c.FillRect(w * 0.3, h * 0.08, w * 0.7, h * 0.18, s.state == 0 ? Red : LedGreen);
}

void PaintPipe(PictureCanvas& c, const PictureSpec& s)
{
    const Colour inside = s.state ? Liquid : PipeEmpty;
    const double wall = 1.5;
    if (s.style == 0) { // straight, lying; 10 thick
        c.FillRect(0, 0, c.W(), c.H(), Outline);
        c.FillRect(0, wall, c.W(), c.H() - wall, inside);
        return;
    }
    // Corners on a 20 x 20 square: 1 left column and bottom row, 2 right column and bottom row,
    // 3 top row and right column, 4 top row and left column.
    const bool left = s.shape == 1 || s.shape == 4;
    const bool bottom = s.shape == 1 || s.shape == 2;
    const double colX = left ? 0 : 10;
    const double rowY = bottom ? 10 : 0;
    c.FillRect(colX, 0, colX + 10, 20, Outline);
    c.FillRect(0, rowY, 20, rowY + 10, Outline);
    c.FillRect(colX + wall, bottom ? 0 : wall, colX + 10 - wall, bottom ? 20 - wall : 20, inside);
    c.FillRect(left ? wall : 0, rowY + wall, left ? 20 : 20 - wall, rowY + 10 - wall, inside);
}

} // namespace morvane::render
