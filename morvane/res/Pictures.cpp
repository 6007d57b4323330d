/*
 * Paints every toolbar button, the colour swatches, the splash and the program icon, and registers
 * each painter with a picture registry under its name. Sketch turns the IconCanvas drawing hooks
 * into pen, brush and font calls on a device context. The button painters talk only to IconCanvas,
 * so these lambdas and the placement icons from PlacementIcons all draw through a Sketch that
 * RegisterPictures wraps around the Dc its registered lambda receives. Each registered lambda gets
 * a Dc, a width and a height, and fills its background with Face before any painter draws.
 */
#include "morvane/res/MorvaneResources.h"

#include "morvane/res/IconCanvas.h"
#include "morvane/res/PlacementIcons.h"
#include "morvane/scene/CommandIds.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace morvane::res {
namespace {

using platform::Brush;
using platform::Colour;
using platform::Dc;
using platform::PenStyle;
using platform::Rgb;
using namespace IconStyle;
namespace Id = morvane::scene::CommandId;

// The strokes of the pictures on a device context.
class Sketch final : public IconCanvas {
public:
    // Holds the Dc by reference, so the Dc must outlive the Sketch; every Sketch here lives only
    // inside one paint call.
    explicit Sketch(Dc& dc)
        : dc_(dc)
    {
    }

private:
    // Every hook selects the pen, brush or font it needs before drawing, so none depends on what
    // an earlier hook left selected.
    void DrawFill(int l, int t, int r, int b, Colour c) override
    {
        dc_.FillRect({ l, t, r, b }, Brush::SolidBrush(c));
    }
    void DrawBox(int l, int t, int r, int b, Colour fill, Colour edge) override
    {
        dc_.SelectPen({ PenStyle::Solid, 1, edge });
        dc_.SelectBrush(Brush::SolidBrush(fill));
        dc_.Rectangle(l, t, r, b);
    }
    // The hollow brush leaves the inside untouched, so only the edge is stroked, width pixels
    // wide.
    void DrawOutline(int l, int t, int r, int b, Colour edge, int width) override
    {
        dc_.SelectPen({ PenStyle::Solid, width, edge });
        dc_.SelectBrush(Brush::Hollow());
        dc_.Rectangle(l, t, r, b);
    }
    void DrawDisc(int l, int t, int r, int b, Colour fill, Colour edge) override
    {
        dc_.SelectPen({ PenStyle::Solid, 1, edge });
        dc_.SelectBrush(Brush::SolidBrush(fill));
        dc_.Ellipse(l, t, r, b);
    }
    void DrawRing(int l, int t, int r, int b, Colour edge, int width) override
    {
        dc_.SelectPen({ PenStyle::Solid, width, edge });
        dc_.SelectBrush(Brush::Hollow());
        dc_.Ellipse(l, t, r, b);
    }
    // The bounding square runs from cx - radius to cx + radius + 1, so radius 8 at 12 covers 4 to
    // 21. The end points lie at twice the radius along each angle, with y subtracted so angles
    // grow upwards on screen: from 0 at (13, 14) with radius 7 gives (27, 14), and 90 gives (13,
    // 0).
    void DrawArc(int cx, int cy, int radius, double from, double to, Colour c, int width) override
    {
        dc_.SelectPen({ PenStyle::Solid, width, c });
        const auto at = [&](double degrees, int& x, int& y) {
            const double a = degrees * std::numbers::pi / 180.0;
            x = cx + static_cast<int>(std::lround(radius * 2 * std::cos(a)));
            y = cy - static_cast<int>(std::lround(radius * 2 * std::sin(a)));
        };
        int xs = 0, ys = 0, xe = 0, ye = 0;
        at(from, xs, ys);
        at(to, xe, ye);
        dc_.Arc(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1, xs, ys, xe, ye);
    }
    void DrawLine(int x1, int y1, int x2, int y2, Colour c, int width) override
    {
        dc_.SelectPen({ PenStyle::Solid, width, c });
        dc_.MoveTo(x1, y1);
        dc_.LineTo(x2, y2);
        // The end pixel is set separately in the line's colour, so the far end of the stroke is
        // coloured as well as the start.
        dc_.SetPixel(x2, y2, c);
    }
    // The text is centred on x with its top at y and drawn over the existing background; a new
    // Arial font, bold when asked, is made on every call.
    void DrawText(int x, int y, std::string_view text, Colour c, int height, bool bold) override
    {
        dc_.SelectFont(
            platform::Font::Create(-height, bold ? platform::FwBold : platform::FwNormal, false, "Arial"));
        dc_.SetBkMode(platform::BkMode::Transparent);
        dc_.SetTextColor(c);
        dc_.SetTextAlign(platform::TextAlign::Center | platform::TextAlign::Top);
        dc_.TextOut(x, y, text);
    }

    Dc& dc_;
};

using Painter = std::function<void(IconCanvas&)>;

// A page with a folded corner.
void Page(IconCanvas& s, int l, int t, int r, int b)
{
    // The folded corner is a 4 by 4 triangle at the top right filled with Face and then edged by
    // three lines; for Page(5, 2, 20, 23) its corners are (15, 2), (19, 2) and (19, 6).
    s.Box(l, t, r, b, Paper);
    s.Triangle(r - 5, t, r - 1, t, r - 1, t + 4, Face);
    s.Line(r - 5, t, r - 5, t + 4);
    s.Line(r - 5, t + 4, r - 1, t + 4);
    s.Line(r - 5, t, r - 1, t + 4);
}

void PlcBox(IconCanvas& s, std::string_view label, Colour body, Colour text = White)
{
    // A body box, a dark display strip, the label centred at x 12 and a green lamp at the lower
    // left. The text defaults to White, and the LOGO button passes Ink because its body is light.
    s.Box(2, 5, 23, 20, body);
    s.Fill(4, 7, 21, 10, Rgb(60, 60, 60));
    s.Text(12, 11, label, text, 7);
    s.Fill(4, 17, 8, 19, Green);
}

void Grid(IconCanvas& s)
{
    // Both x and y take 3, 9, 15 and 21, giving 16 small squares on a 6-pixel pitch.
    for (int y = 3; y <= 21; y += 6)
        for (int x = 3; x <= 21; x += 6)
            s.Fill(x, y, x + 2, y + 2, Ink);
}

const std::vector<std::pair<int, Painter>>& ButtonPainters()
{
    // Built on the first call and kept for the rest of the run. Each painter draws inside the 25
    // by 25 button that RegisterPictures gives it, so its coordinates stay within 0 to 24.
    static const std::vector<std::pair<int, Painter>> painters {
        // Main bar: file, edit, modes.
        { Id::FileNew, [](IconCanvas& s) { Page(s, 5, 2, 20, 23); } },
        { Id::FileOpen,
            [](IconCanvas& s) {
                s.Box(2, 7, 20, 21, Rgb(220, 170, 60));
                s.Box(2, 5, 10, 8, Rgb(220, 170, 60));
                s.Triangle(5, 11, 23, 11, 20, 21, Yellow);
                s.Line(5, 11, 23, 11);
                s.Line(23, 11, 20, 21);
            } },
        { Id::FileSave,
            [](IconCanvas& s) {
                s.Box(3, 3, 22, 22, Blue);
                s.Box(7, 3, 18, 10, Steel);
                s.Fill(14, 4, 16, 9, Blue);
                s.Box(6, 13, 19, 22, Paper);
            } },
        { Id::EditCut,
            [](IconCanvas& s) {
                s.Line(8, 3, 15, 15, Ink, 2);
                s.Line(17, 3, 10, 15, Ink, 2);
                s.Ring(3, 14, 10, 21, Red, 2);
                s.Ring(15, 14, 22, 21, Red, 2);
            } },
        { Id::EditCopy,
            [](IconCanvas& s) {
                Page(s, 3, 2, 15, 17);
                Page(s, 10, 8, 22, 23);
            } },
        { Id::EditPaste,
            [](IconCanvas& s) {
                s.Box(3, 4, 18, 22, Brown);
                s.Box(7, 2, 14, 6, Steel);
                Page(s, 10, 9, 22, 23);
            } },
        { Id::EditUndo,
            [](IconCanvas& s) {
                s.Arc(13, 14, 7, 180, 0, Blue, 2);
                s.Arc(13, 14, 7, 0, 270, Blue, 2);
                s.ArrowHead(6, 12, 0, 1, Blue);
            } },
        { Id::EditRedo,
            [](IconCanvas& s) {
                s.Arc(12, 14, 7, 270, 180, Blue, 2);
                s.ArrowHead(19, 12, 0, 1, Blue);
            } },
        { Id::RotateLeft,
            [](IconCanvas& s) {
                s.Box(9, 9, 19, 21, Steel);
                s.Arc(12, 12, 8, 20, 160, Green, 2);
                s.ArrowHead(4, 13, 0, 1, Green);
            } },
        { Id::RotateRight,
            [](IconCanvas& s) {
                s.Box(6, 9, 16, 21, Steel);
                s.Arc(13, 12, 8, 20, 160, Green, 2);
                s.ArrowHead(21, 13, 0, 1, Green);
            } },
        { Id::GridOn,
            [](IconCanvas& s) {
                Grid(s);
                s.Line(12, 6, 12, 18, Green, 2);
                s.Line(6, 12, 18, 12, Green, 2);
            } },
        { Id::GridOff,
            [](IconCanvas& s) {
                Grid(s);
                s.Line(4, 4, 20, 20, Red, 2);
                s.Line(20, 4, 4, 20, Red, 2);
            } },
        { Id::ModeEdit,
            [](IconCanvas& s) {
                s.Line(6, 19, 18, 7, Orange, 4);
                s.Triangle(3, 22, 5, 16, 9, 20, Paper);
                s.Fill(18, 4, 22, 8, Red);
            } },
        { Id::ModeSimulation,
            [](IconCanvas& s) {
                s.Box(2, 4, 23, 18, Screen);
                s.Line(4, 14, 8, 14, Trace);
                s.Line(8, 14, 8, 7, Trace);
                s.Line(8, 7, 14, 7, Trace);
                s.Line(14, 7, 14, 14, Trace);
                s.Line(14, 14, 21, 14, Trace);
                s.Fill(9, 18, 16, 21, DarkSteel);
                s.Fill(6, 21, 19, 23, DarkSteel);
            } },
        { Id::ConnectLogo, [](IconCanvas& s) { PlcBox(s, "LOGO", Rgb(220, 220, 210), Ink); } },
        { Id::ConnectPpi, [](IconCanvas& s) { PlcBox(s, "200", Rgb(60, 120, 160)); } },
        { Id::ConnectS71200, [](IconCanvas& s) { PlcBox(s, "1200", Rgb(40, 140, 140)); } },
        { Id::ConnectS71500, [](IconCanvas& s) { PlcBox(s, "1500", Rgb(30, 90, 110)); } },
        { Id::Run, [](IconCanvas& s) { s.Triangle(6, 3, 6, 21, 21, 12, Green); } },
        { Id::Stop, [](IconCanvas& s) { s.Box(5, 5, 20, 20, Red); } },
        { Id::DigitalAnalyzer,
            [](IconCanvas& s) {
                s.Box(1, 3, 24, 22, Screen);
                // Two square pulses. The second row is 8 lower and its falling edge 3 further
                // right, so the first pulse drops at x 13 and the second at 16.
                for (int row = 0; row < 2; ++row) {
                    const int base = 11 + row * 8;
                    s.Line(3, base, 7, base, Trace);
                    s.Line(7, base, 7, base - 5, Trace);
                    s.Line(7, base - 5, 13 + row * 3, base - 5, Trace);
                    s.Line(13 + row * 3, base - 5, 13 + row * 3, base, Trace);
                    s.Line(13 + row * 3, base, 21, base, Trace);
                }
            } },
        { Id::AnalogAnalyzer,
            [](IconCanvas& s) {
                s.Box(1, 3, 24, 22, Screen);
                // A sine trace made of short lines, each joined to the previous point. At x 4 the
                // angle is 0.37, which gives y = 12 - lround(6 × 0.36) = 10.
                int px = 3, py = 12;
                for (int x = 4; x <= 21; ++x) {
                    const int y = 12 - static_cast<int>(std::lround(6 * std::sin((x - 3) * 0.37)));
                    s.Line(px, py, x, y, Yellow);
                    px = x;
                    py = y;
                }
            } },
        { Id::AppAbout,
            [](IconCanvas& s) {
                s.Disc(3, 3, 22, 22, Blue);
                s.Text(12, 4, "?", White, 15);
            } },

        // Drawing tools.
        { Id::Refresh,
            [](IconCanvas& s) {
                s.Arc(12, 12, 8, 30, 170, Green, 2);
                s.Arc(12, 12, 8, 210, 350, Green, 2);
                s.ArrowHead(5, 14, 0, 1, Green);
                s.ArrowHead(19, 10, 0, -1, Green);
            } },
        { Id::DrawLine, [](IconCanvas& s) { s.Line(4, 20, 20, 4, Ink, 2); } },
        { Id::DrawRectangle, [](IconCanvas& s) { s.Outline(4, 6, 21, 19, Ink, 2); } },
        { Id::DrawEllipse, [](IconCanvas& s) { s.Ring(3, 6, 22, 19, Ink, 2); } },
        { Id::DrawFilledRectangle, [](IconCanvas& s) { s.Box(4, 6, 21, 19, Blue); } },
        { Id::DrawFilledEllipse, [](IconCanvas& s) { s.Disc(3, 6, 22, 19, Blue); } },
        { Id::DrawFill,
            [](IconCanvas& s) {
                s.Box(5, 8, 16, 20, Steel);
                s.Line(8, 8, 12, 3, Ink);
                s.Triangle(16, 10, 22, 16, 16, 20, Blue);
                s.Fill(19, 18, 22, 23, Blue);
            } },
        { Id::DrawColourPick,
            [](IconCanvas& s) {
                s.Line(5, 20, 16, 9, Steel, 3);
                s.Disc(14, 3, 22, 11, Ink);
                s.Fill(3, 20, 6, 23, Red);
            } },
        { Id::DrawText, [](IconCanvas& s) { s.Text(12, 2, "A", Ink, 18); } },
    };
    return painters;
}

// The colour toolbar's swatches.
const std::vector<std::pair<int, Colour>>& Swatches()
{
    // Pairs each swatch command with the Colour its 16 by 15 swatch is filled with.
    static const std::vector<std::pair<int, Colour>> swatches {
        { Id::PaletteBlack, 0x000000 },
        { Id::PaletteWhite, 0xFFFFFF },
        { Id::PaletteGrey, 0x808080 },
        { Id::PaletteLightGrey, 0xC0C0C0 },
        { Id::PaletteDarkRed, 0x000080 },
        { Id::PaletteRed, 0x0000FF },
        { Id::PaletteOlive, 0x008080 },
        { Id::PaletteYellow, 0x00FFFF },
        { Id::PaletteGreen, 0x008000 },
        { Id::PaletteLightGreen, 0x00FF00 },
        { Id::PaletteTeal, 0x808000 },
        { Id::PaletteCyan, 0xFFFF00 },
    };
    return swatches;
}

void PaintSplash(Dc& dc, int width, int height)
{
    Sketch s(dc);
    // A deep blue band over a light floor, the program's name, and a small plant.
    for (int y = 0; y < height; ++y) {
        // A vertical gradient. At height 315, row 0 gives shade 40 and row 314 gives 40 + 25120 /
        // 315 = 119, so the blue channel runs from 80 to 159.
        const int shade = 40 + y * 80 / height;
        s.Fill(0, y, width, y + 1, Rgb(12, shade / 2, shade + 40));
    }
    // Painted after the gradient so that the floor, from row 226 down, covers it.
    s.Fill(0, 226, width, height, Rgb(210, 214, 220));
    s.Text(width / 2, 28, "Morvane", White, 64);
    s.Text(width / 2, 110, "Üzemszimulátor PLC-programokhoz", Rgb(220, 230, 255), 16, false);
    s.Text(width / 2, 136, "Versión 2.0", Rgb(180, 200, 240), 13, false);

    // A conveyor carrying two boxes towards a cylinder, watched by a sensor and a lamp.
    s.Box(60, 214, 330, 226, Rgb(50, 50, 50));
    // A roller every 43 pixels: x takes 60, 103, 146, 189, 232, 275 and 318, and the last roller
    // ends at 330, level with the belt.
    for (int x = 60; x <= 318; x += 43)
        s.Disc(x, 214, x + 12, 226, Steel);
    s.Box(110, 188, 136, 214, Brown);
    s.Box(190, 188, 216, 214, Rgb(200, 150, 80));
    s.Box(340, 190, 392, 212, Steel);
    s.Fill(318, 198, 340, 204, DarkSteel);
    s.Box(312, 186, 320, 216, DarkSteel);
    s.Box(250, 166, 262, 180, Rgb(60, 110, 180));
    s.Line(256, 180, 256, 212, Red);
    s.Disc(400, 160, 424, 184, Yellow);
    s.Box(406, 184, 418, 196, Steel);
    s.Text(width / 2, 270, "Quarel  -  S7-200  -  LOGO  -  S7-1200  -  S7-1500", Ink, 12, false);
}

void PaintIcon(Dc& dc, int width, int height)
{
    Sketch s(dc);
    s.Fill(0, 0, width, height, Rgb(36, 84, 200));
    s.Box(3, 20, 29, 26, Rgb(50, 50, 50));
    s.Disc(3, 20, 9, 26, Steel);
    s.Disc(23, 20, 29, 26, Steel);
    s.Box(12, 12, 20, 20, Rgb(200, 150, 80));
    s.Text(16, 0, "M", White, 12);
}

} // namespace

void RegisterPictures(platform::PictureRegistry& pictures)
{
    // Wraps a painter so that it first fills the whole picture with Face. The painter is taken by
    // value and moved into the registered lambda, which keeps it.
    const auto registerButton = [&pictures](int id, Painter painter) {
        pictures.Register(ButtonPicture(id), 25, 25, [painter = std::move(painter)](Dc& dc, int w, int h) {
            Sketch s(dc);
            s.Fill(0, 0, w, h, Face);
            painter(s);
        });
    };
    for (const auto& [id, painter] : ButtonPainters())
        registerButton(id, painter);
    // The placement icons go through the same wrapper, so they get the same 25 by 25 size and
    // background as the main buttons.
    for (const PlacementIcon& icon : PlacementIcons())
        registerButton(icon.Command, icon.Paint);
    // Swatch pictures are 16 by 15: a box of the swatch colour with an Ink edge, set one pixel in
    // from each side.
    for (const auto& [id, colour] : Swatches())
        pictures.Register(ButtonPicture(id), 16, 15, [colour = colour](Dc& dc, int w, int h) {
            Sketch s(dc);
            s.Fill(0, 0, w, h, Face);
            s.Box(1, 1, w - 1, h - 1, colour, Ink);
        });
    pictures.Register(ButtonPicture(Id::ChooseColour), 16, 15, [](Dc& dc, int w, int h) {
        Sketch s(dc);
        s.Fill(0, 0, w, h, Face);
        const Colour hues[] = { Red, Yellow, Green, Blue };
        // Four hue squares in a 2 by 2 layout: i 0 covers (1, 1) to (8, 7) and i 3 covers (8, 7)
        // to (15, 13), inside the outline drawn next.
        for (int i = 0; i < 4; ++i)
            s.Fill(1 + (i % 2) * 7, 1 + (i / 2) * 6, 8 + (i % 2) * 7, 7 + (i / 2) * 6, hues[i]);
        s.Outline(1, 1, w - 1, h - 1);
    });
    // The splash and icon sizes match the sizes noted beside their names in the header.
    pictures.Register(std::string(SplashPicture), 440, 315, PaintSplash);
    pictures.Register(std::string(IconPicture), 32, 32, PaintIcon);
}

} // namespace morvane::res
