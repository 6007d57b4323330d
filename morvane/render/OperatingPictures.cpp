// Background tiles and the operating elements. These are drawn opaque, so white may appear.
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>
#include <array>

namespace morvane::render {

using namespace colours;
using platform::Colour;

void PaintBackgroundTile(PictureCanvas& c, const PictureSpec& s)
{
    // The background palette, except that tile 1 is not quite black and tile 6 not quite red.
    static constexpr std::array<Colour, 16> Tiles { Rgb(1, 2, 0), Rgb(255, 255, 255), Rgb(128, 128, 128),
        Rgb(192, 192, 192), Rgb(128, 0, 0), Rgb(252, 0, 0), Rgb(128, 128, 0), Rgb(255, 255, 0),
        Rgb(0, 128, 0), Rgb(0, 255, 0), Rgb(0, 128, 128), Rgb(0, 255, 255), Rgb(0, 0, 128), Rgb(0, 0, 255),
        Rgb(128, 0, 128), Rgb(255, 0, 255) };
    c.FillRect(0, 0, c.W(), c.H(), Tiles[static_cast<std::size_t>(s.colour) % Tiles.size()]);
}

namespace {

// A raised square panel with a bevel.
void Bezel(PictureCanvas& c, Colour face, bool pressed)
{
    const double w = c.W();
    const double h = c.H();
    const double b = std::max(1.0, std::min(w, h) * 0.06);
    c.FillRect(0, 0, w, h, Outline);
    c.FillRect(1, 1, w - 1, h - 1, pressed ? PanelDark : Rgb(240, 240, 240));
    c.FillRect(1 + b, 1 + b, w - 1, h - 1, pressed ? Rgb(240, 240, 240) : PanelDark);
    c.FillRect(1 + b, 1 + b, w - 1 - b, h - 1 - b, face);
}

} // namespace

void PaintToggleSwitch(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    Bezel(c, Panel, false);
    const double cx = w / 2;
    const double cy = h * 0.55;
    c.Disc(cx, cy, w * 0.2, Metal, Outline, 2);
    // The lever leans left when off and right when on.
    const Vec tip = PictureCanvas::Polar(cx, cy, h * 0.38, s.state ? 60 : 120);
    c.Line(cx, cy, tip.x, tip.y, w * 0.1, Outline);
    c.Line(cx, cy, tip.x, tip.y, w * 0.06, Chrome);
    c.Disc(tip.x, tip.y, w * 0.07, Dark, Outline, 1);
    c.Disc(w * 0.82, h * 0.16, w * 0.07, s.state ? LedGreen : LedOff, Outline, 1);
}

void PaintPushButton(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const bool pressed = s.state != 0;
    Bezel(c, Panel, false);
    const Colour cap = ForCode(s.colour);
    const double inset = pressed ? 0.22 : 0.16;
    if (s.style == 0) {
        c.Disc(w / 2, h / 2, w * 0.40, Dark, Outline, 1);
        c.Disc(w / 2, h / 2, w * (0.5 - inset), Shade(cap, 70), Outline, 1);
        c.FillEllipse(
            w / 2, h / 2, w * (0.5 - inset) - 3, h * (0.5 - inset) - 3, pressed ? Shade(cap, 85) : cap);
        if (!pressed)
            c.FillEllipse(w * 0.42, h * 0.40, w * 0.08, h * 0.05, Lighten(cap, 55));
    } else {
        c.Box(w * 0.1, h * 0.1, w * 0.9, h * 0.9, Dark, Outline, 1);
        c.Box(w * inset, h * inset, w * (1 - inset), h * (1 - inset), pressed ? Shade(cap, 85) : cap,
            Shade(cap, 60), 2);
        if (!pressed)
            c.FillRect(w * inset + 3, h * inset + 3, w * 0.55, h * inset + 5, Lighten(cap, 55));
    }
}

void PaintKeypadKey(PictureCanvas& c, const PictureSpec& s)
{
    Bezel(c, s.state ? Rgb(170, 172, 178) : Rgb(222, 224, 228), s.state != 0);
}

void PaintSelector(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    Bezel(c, Panel, false);
    const double cx = w / 2;
    const double cy = h / 2;
    const int positions = s.style == 0 ? 2 : s.style;
    // Pointer angles measured from straight up, clockwise.
    static constexpr std::array<double, 2> two { -45, 45 };
    static constexpr std::array<double, 4> four { -60, -20, 20, 60 };
    auto angleOf = [&](int i) {
        return positions == 2 ? two[static_cast<std::size_t>(i % 2)] : four[static_cast<std::size_t>(i % 4)];
    };
    for (int i = 0; i < positions; ++i) {
        const Vec a = PictureCanvas::Polar(cx, cy, w * 0.36, 90 - angleOf(i));
        const Vec b = PictureCanvas::Polar(cx, cy, w * 0.44, 90 - angleOf(i));
        c.Line(a.x, a.y, b.x, b.y, std::max(1.5, w * 0.04), Outline);
    }
    c.Disc(cx, cy, w * 0.3, Dark, Outline, 1);
    const double angle = 90 - angleOf(s.frame);
    const Vec p0 = PictureCanvas::Polar(cx, cy, w * 0.28, angle + 180);
    const Vec p1 = PictureCanvas::Polar(cx, cy, w * 0.28, angle);
    c.Line(p0.x, p0.y, p1.x, p1.y, w * 0.14, Rgb(30, 30, 34));
    const Vec mark = PictureCanvas::Polar(cx, cy, w * 0.2, angle);
    c.Line(cx, cy, mark.x, mark.y, std::max(1.5, w * 0.04), Rgb(250, 250, 250));
}

void PaintKeypad(PictureCanvas& c, const PictureSpec&)
{
    const double w = c.W();
    const double h = c.H();
    c.FillRect(0, 0, w, h, Dark);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = 4 + col * (w - 8) / 3;
            const double y = 4 + row * (h - 8) / 4;
            c.Box(x + 1, y + 1, x + (w - 8) / 3 - 1, y + (h - 8) / 4 - 1, Rgb(222, 224, 228), Outline, 1);
        }
}

void PaintThumbwheel(PictureCanvas& c, const PictureSpec& s)
{
    // One digit cell: "+" zone in the top quarter, the digit window, "-" zone in the bottom quarter.
    const double w = c.W();
    const double h = c.H();
    c.FillRect(0, 0, w, h, Outline);
    c.FillRect(1, 1, w - 1, h / 4, s.style == 2 ? Rgb(120, 180, 240) : Panel);
    c.FillRect(1, h * 3 / 4, w - 1, h - 1, s.style == 3 ? Rgb(120, 180, 240) : Panel);
    c.FillRect(1, h / 4 + 1, w - 1, h * 3 / 4 - 1, Rgb(255, 255, 255));
    const double t = std::max(1.0, w * 0.08);
    c.FillRect(w / 2 - w * 0.22, h / 8 - t / 2, w / 2 + w * 0.22, h / 8 + t / 2, Outline);
    c.FillRect(w / 2 - t / 2, h / 8 - w * 0.22 + 1, w / 2 + t / 2, h / 8 + w * 0.22 - 1, Outline);
    c.FillRect(w / 2 - w * 0.22, h * 7 / 8 - t / 2, w / 2 + w * 0.22, h * 7 / 8 + t / 2, Outline);
    if (s.style == 1)
        c.SevenSegment(w * 0.25, h / 4 + 3, w * 0.75, h * 3 / 4 - 3, s.frame, Black, Rgb(255, 255, 255));
}

} // namespace morvane::render
