// Doors, the garage door's parts, shutters, the awning and the car-park barrier, from closed
// (first frame) to open (last frame).
#include "morvane/render/PictureColours.h"
#include "morvane/render/PicturePainters.h"

#include <algorithm>

namespace morvane::render {

using namespace colours;
using platform::Colour;

void PaintDoor(PictureCanvas& c, const PictureSpec& s)
{
    const double w = c.W();
    const double h = c.H();
    const double p = s.frames > 1 ? static_cast<double>(s.frame) / (s.frames - 1) : 0;
    const double t = std::max(1.0, std::min(w, h) * 0.012);
    switch (s.style) {
    case 0: { // simple shutter rolling up into its box
        c.Box(0, 0, w, h * 0.18, Rgb(150, 156, 166), Outline, t);
        c.FillRect(0, h * 0.18, w * 0.06, h, Outline);
        c.FillRect(w * 0.94, h * 0.18, w, h, Outline);
        const double bottom = h * 0.18 + (h * 0.82) * (1 - p);
        for (double y = h * 0.18; y + 1 < bottom; y += std::max(2.0, h * 0.07))
            c.Box(w * 0.06, y, w * 0.94, std::min(bottom, y + std::max(2.0, h * 0.07)), Rgb(190, 196, 204),
                Outline, 1);
        return;
    }
    case 1: {
        if (s.shape == 1) { // one slat of the garage door
            c.Box(0, 0, w, h, Rgb(214, 218, 224), Outline, std::max(1.0, h * 0.08));
            c.FillRect(w * 0.01, h * 0.45, w * 0.99, h * 0.55, Rgb(170, 176, 186));
            return;
        }
        if (s.shape == 2) { // bottom rail
            c.Box(0, 0, w, h, Dark, Outline, std::max(1.0, h * 0.1));
            return;
        }
        // Frame and roller box: the box takes the top quarter where the slats start; the
        // opening stays see-through.
        c.Box(0, 0, w, h * 6 / 24, Rgb(176, 182, 192), Outline, t);
        c.FillRect(w * 0.02, h * 0.02, w * 0.98, h * 0.05, Rgb(210, 214, 220));
        c.Box(0, h * 6 / 24, w * 0.03, h, Rgb(150, 156, 166), Outline, t);
        c.Box(w * 0.97, h * 6 / 24, w, h, Rgb(150, 156, 166), Outline, t);
        return;
    }
    case 2: { // building gate: bars sliding to the right
        c.Box(0, h * 0.05, w * 0.04, h, Dark, Outline, t);
        c.Box(w * 0.96, h * 0.05, w, h, Dark, Outline, t);
        c.FillRect(0, h * 0.97, w, h, Dark);
        const double left = w * 0.04 + (w * 0.92) * p;
        if (w * 0.96 - left > 2) {
            c.Box(left, h * 0.08, w * 0.96 + (w * 0.92) * p, h * 0.95, Rgb(90, 110, 90), Outline, t);
            for (double x = left + w * 0.06; x < w * 0.96; x += w * 0.08)
                c.FillRect(x, h * 0.12, x + w * 0.025, h * 0.91, Rgb(60, 76, 60));
        }
        return;
    }
    case 3: { // double glass sliding door: two leaves moving apart
        c.Box(0, 0, w, h * 0.08, Rgb(150, 156, 166), Outline, t);
        c.FillRect(0, h * 0.08, w * 0.03, h, Outline);
        c.FillRect(w * 0.97, h * 0.08, w, h, Outline);
        const double leaf = w * 0.47;
        const double shift = leaf * p * 0.95;
        for (int side : { 0, 1 }) {
            const double x0 = side == 0 ? w * 0.03 - shift : w * 0.5 + shift;
            const double x1 = x0 + leaf;
            const double a = std::max(x0, w * 0.03);
            const double b = std::min(x1, w * 0.97);
            if (b - a > 2) {
                c.Box(a, h * 0.08, b, h, Rgb(120, 126, 136), Outline, t);
                c.FillRect(a + w * 0.02, h * 0.1, b - w * 0.02, h * 0.97, Glass);
            }
        }
        return;
    }
    case 4: { // window roller shutter
        c.Box(0, 0, w, h, Rgb(240, 240, 236), Outline, t * 2);
        c.FillRect(w * 0.08, h * 0.2, w * 0.92, h * 0.94, Glass);
        c.FillRect(w * 0.49, h * 0.2, w * 0.51, h * 0.94, Rgb(240, 240, 236));
        c.Box(0, 0, w, h * 0.16, Rgb(180, 186, 196), Outline, t);
        const double bottom = h * 0.16 + h * 0.8 * (1 - p);
        for (double y = h * 0.16; y + 1 < bottom; y += h * 0.04)
            c.Box(w * 0.04, y, w * 0.96, std::min(bottom, y + h * 0.04), Rgb(200, 170, 110), Outline, 1);
        return;
    }
    case 5: { // shop awning unrolling from its box
        c.Box(0, 0, w, h * 0.08, Rgb(150, 156, 166), Outline, t);
        const double bottom = h * 0.08 + h * 0.78 * p;
        if (bottom > h * 0.08 + 2) {
            const int stripes = 12;
            for (int i = 0; i < stripes; ++i) {
                const double x0 = w * 0.02 + i * w * 0.96 / stripes;
                c.FillRect(x0, h * 0.08, x0 + w * 0.96 / stripes, bottom,
                    i % 2 ? Rgb(250, 250, 250) : Rgb(200, 40, 40));
            }
            for (int i = 0; i < stripes; ++i) {
                const double x0 = w * 0.02 + i * w * 0.96 / stripes;
                c.FillEllipse(
                    x0 + w * 0.04, bottom, w * 0.04, h * 0.05, i % 2 ? Rgb(250, 250, 250) : Rgb(200, 40, 40));
            }
            c.FillRect(w * 0.02, h * 0.08, w * 0.025, bottom, Outline);
            c.FillRect(w * 0.975, h * 0.08, w * 0.98, bottom, Outline);
        }
        return;
    }
    default: { // car-park barrier: the boom turns from lying to standing
        const double px = w * 0.16;
        const double py = h * 0.66;
        c.Box(w * 0.06, py - h * 0.04, w * 0.26, h, Yellow, Outline, t);
        c.Box(w * 0.04, h * 0.96, w * 0.28, h, Dark, Outline, t);
        const double angle = 90 * p;
        const Vec tip = PictureCanvas::Polar(px, py, std::min(w * 0.8, py * 0.95), angle);
        c.Line(px, py, tip.x, tip.y, w * 0.06, Outline);
        c.Line(px, py, tip.x, tip.y, w * 0.045, Rgb(250, 250, 250));
        for (int i = 1; i < 8; i += 2) {
            const Vec a = PictureCanvas::Polar(px, py, std::min(w * 0.8, py * 0.95) * i / 8, angle);
            const Vec b = PictureCanvas::Polar(px, py, std::min(w * 0.8, py * 0.95) * (i + 1) / 8, angle);
            c.Line(a.x, a.y, b.x, b.y, w * 0.045, Red);
        }
        c.Disc(px, py, w * 0.05, Dark, Outline, t);
        return;
    }
    }
}

} // namespace morvane::render
