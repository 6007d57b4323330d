#include "morvane/res/MorvaneResources.h"

#include "morvane/scene/CommandIds.h"
#include "platform/Dc.h"
#include "platform/PictureRegistry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace morvane::res {
namespace {

using platform::Black;
using platform::Brush;
using platform::Colour;
using platform::Dc;
using platform::Pen;
using platform::PenStyle;
using platform::Rgb;
using platform::White;
namespace Id = morvane::scene::CommandId;

// The flat style of every button: grey face, dark outlines, a few strong colours.
constexpr Colour Face = Rgb(192, 192, 192);
constexpr Colour Ink = Rgb(32, 32, 40);
constexpr Colour Steel = Rgb(150, 156, 166);
constexpr Colour DarkSteel = Rgb(96, 102, 112);
constexpr Colour Red = Rgb(210, 36, 30);
constexpr Colour Green = Rgb(30, 150, 50);
constexpr Colour Blue = Rgb(36, 84, 200);
constexpr Colour Yellow = Rgb(250, 210, 40);
constexpr Colour Orange = Rgb(240, 140, 30);
constexpr Colour Brown = Rgb(150, 100, 50);
constexpr Colour Paper = Rgb(250, 250, 244);
constexpr Colour Screen = Rgb(16, 40, 24);
constexpr Colour Trace = Rgb(80, 255, 120);

// Drawing helpers over one picture's context.
class Sketch {
public:
    explicit Sketch(Dc& dc)
        : dc_(dc)
    {
    }

    void Fill(int l, int t, int r, int b, Colour c) { dc_.FillRect({ l, t, r, b }, Brush::SolidBrush(c)); }
    void Box(int l, int t, int r, int b, Colour fill, Colour edge = Ink)
    {
        dc_.SelectPen({ PenStyle::Solid, 1, edge });
        dc_.SelectBrush(Brush::SolidBrush(fill));
        dc_.Rectangle(l, t, r, b);
    }
    void Outline(int l, int t, int r, int b, Colour edge = Ink, int width = 1)
    {
        dc_.SelectPen({ PenStyle::Solid, width, edge });
        dc_.SelectBrush(Brush::Hollow());
        dc_.Rectangle(l, t, r, b);
    }
    void Disc(int l, int t, int r, int b, Colour fill, Colour edge = Ink)
    {
        dc_.SelectPen({ PenStyle::Solid, 1, edge });
        dc_.SelectBrush(Brush::SolidBrush(fill));
        dc_.Ellipse(l, t, r, b);
    }
    void Ring(int l, int t, int r, int b, Colour edge = Ink, int width = 1)
    {
        dc_.SelectPen({ PenStyle::Solid, width, edge });
        dc_.SelectBrush(Brush::Hollow());
        dc_.Ellipse(l, t, r, b);
    }
    // An arc of the circle around (cx, cy) from angle `from` to `to` (degrees, counter-clockwise
    // from the right).
    void Arc(int cx, int cy, int radius, double from, double to, Colour c, int width = 1)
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
    void Line(int x1, int y1, int x2, int y2, Colour c = Ink, int width = 1)
    {
        dc_.SelectPen({ PenStyle::Solid, width, c });
        dc_.MoveTo(x1, y1);
        dc_.LineTo(x2, y2);
        dc_.SetPixel(x2, y2, c);
    }
    // A filled triangle, row by row.
    void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, Colour c)
    {
        const int top = std::min({ y1, y2, y3 });
        const int bottom = std::max({ y1, y2, y3 });
        const std::pair<int, int> p[3] = { { x1, y1 }, { x2, y2 }, { x3, y3 } };
        for (int y = top; y <= bottom; ++y) {
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < 3; ++i) {
                const auto [ax, ay] = p[i];
                const auto [bx, by] = p[(i + 1) % 3];
                if ((y < ay && y < by) || (y > ay && y > by))
                    continue;
                if (ay == by) {
                    lo = std::min<double>({ lo, static_cast<double>(ax), static_cast<double>(bx) });
                    hi = std::max<double>({ hi, static_cast<double>(ax), static_cast<double>(bx) });
                    continue;
                }
                const double x = ax + static_cast<double>(bx - ax) * (y - ay) / (by - ay);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            if (lo <= hi)
                Fill(static_cast<int>(std::lround(lo)), y, static_cast<int>(std::lround(hi)) + 1, y + 1, c);
        }
    }
    void Text(int x, int y, std::string_view text, Colour c, int height, bool bold = true)
    {
        dc_.SelectFont(
            platform::Font::Create(-height, bold ? platform::FwBold : platform::FwNormal, false, "Arial"));
        dc_.SetBkMode(platform::BkMode::Transparent);
        dc_.SetTextColor(c);
        dc_.SetTextAlign(platform::TextAlign::Center | platform::TextAlign::Top);
        dc_.TextOut(x, y, text);
    }
    Dc& Context() { return dc_; }

private:
    Dc& dc_;
};

using Painter = std::function<void(Sketch&)>;

// A page with a folded corner.
void Page(Sketch& s, int l, int t, int r, int b)
{
    s.Box(l, t, r, b, Paper);
    s.Triangle(r - 5, t, r - 1, t, r - 1, t + 4, Face);
    s.Line(r - 5, t, r - 5, t + 4);
    s.Line(r - 5, t + 4, r - 1, t + 4);
    s.Line(r - 5, t, r - 1, t + 4);
}

void ArrowHead(Sketch& s, int x, int y, int dx, int dy, Colour c)
{
    // A small triangle pointing along (dx, dy), one of the four directions.
    if (dx > 0)
        s.Triangle(x, y - 3, x, y + 3, x + 3, y, c);
    else if (dx < 0)
        s.Triangle(x, y - 3, x, y + 3, x - 3, y, c);
    else if (dy > 0)
        s.Triangle(x - 3, y, x + 3, y, x, y + 3, c);
    else
        s.Triangle(x - 3, y, x + 3, y, x, y - 3, c);
}

void PlcBox(Sketch& s, std::string_view label, Colour body, Colour text = White)
{
    s.Box(2, 5, 23, 20, body);
    s.Fill(4, 7, 21, 10, Rgb(60, 60, 60));
    s.Text(12, 11, label, text, 7);
    s.Fill(4, 17, 8, 19, Green);
}

void Sensor(Sketch& s, Colour body)
{
    s.Box(3, 9, 14, 16, body);
    s.Fill(14, 10, 16, 15, DarkSteel);
    s.Line(1, 12, 3, 12, Ink);
}

void Grid(Sketch& s)
{
    for (int y = 3; y <= 21; y += 6)
        for (int x = 3; x <= 21; x += 6)
            s.Fill(x, y, x + 2, y + 2, Ink);
}

const std::vector<std::pair<int, Painter>>& ButtonPainters()
{
    static const std::vector<std::pair<int, Painter>> painters {
        // Main bar: file, edit, modes.
        { Id::FileNew, [](Sketch& s) { Page(s, 5, 2, 20, 23); } },
        { Id::FileOpen,
            [](Sketch& s) {
                s.Box(2, 7, 20, 21, Rgb(220, 170, 60));
                s.Box(2, 5, 10, 8, Rgb(220, 170, 60));
                s.Triangle(5, 11, 23, 11, 20, 21, Yellow);
                s.Line(5, 11, 23, 11);
                s.Line(23, 11, 20, 21);
            } },
        { Id::FileSave,
            [](Sketch& s) {
                s.Box(3, 3, 22, 22, Blue);
                s.Box(7, 3, 18, 10, Steel);
                s.Fill(14, 4, 16, 9, Blue);
                s.Box(6, 13, 19, 22, Paper);
            } },
        { Id::EditCut,
            [](Sketch& s) {
                s.Line(8, 3, 15, 15, Ink, 2);
                s.Line(17, 3, 10, 15, Ink, 2);
                s.Ring(3, 14, 10, 21, Red, 2);
                s.Ring(15, 14, 22, 21, Red, 2);
            } },
        { Id::EditCopy,
            [](Sketch& s) {
                Page(s, 3, 2, 15, 17);
                Page(s, 10, 8, 22, 23);
            } },
        { Id::EditPaste,
            [](Sketch& s) {
                s.Box(3, 4, 18, 22, Brown);
                s.Box(7, 2, 14, 6, Steel);
                Page(s, 10, 9, 22, 23);
            } },
        { Id::EditUndo,
            [](Sketch& s) {
                s.Arc(13, 14, 7, 180, 0, Blue, 2);
                s.Arc(13, 14, 7, 0, 270, Blue, 2);
                ArrowHead(s, 6, 12, 0, 1, Blue);
            } },
        { Id::EditRedo,
            [](Sketch& s) {
                s.Arc(12, 14, 7, 270, 180, Blue, 2);
                ArrowHead(s, 19, 12, 0, 1, Blue);
            } },
        { Id::RotateLeft,
            [](Sketch& s) {
                s.Box(9, 9, 19, 21, Steel);
                s.Arc(12, 12, 8, 20, 160, Green, 2);
                ArrowHead(s, 4, 13, 0, 1, Green);
            } },
        { Id::RotateRight,
            [](Sketch& s) {
                s.Box(6, 9, 16, 21, Steel);
                s.Arc(13, 12, 8, 20, 160, Green, 2);
                ArrowHead(s, 21, 13, 0, 1, Green);
            } },
        { Id::GridOn,
            [](Sketch& s) {
                Grid(s);
                s.Line(12, 6, 12, 18, Green, 2);
                s.Line(6, 12, 18, 12, Green, 2);
            } },
        { Id::GridOff,
            [](Sketch& s) {
                Grid(s);
                s.Line(4, 4, 20, 20, Red, 2);
                s.Line(20, 4, 4, 20, Red, 2);
            } },
        { Id::ModeEdit,
            [](Sketch& s) {
                s.Line(6, 19, 18, 7, Orange, 4);
                s.Triangle(3, 22, 5, 16, 9, 20, Paper);
                s.Fill(18, 4, 22, 8, Red);
            } },
        { Id::ModeSimulation,
            [](Sketch& s) {
                s.Box(2, 4, 23, 18, Screen);
                s.Line(4, 14, 8, 14, Trace);
                s.Line(8, 14, 8, 7, Trace);
                s.Line(8, 7, 14, 7, Trace);
                s.Line(14, 7, 14, 14, Trace);
                s.Line(14, 14, 21, 14, Trace);
                s.Fill(9, 18, 16, 21, DarkSteel);
                s.Fill(6, 21, 19, 23, DarkSteel);
            } },
        { Id::ConnectLogo, [](Sketch& s) { PlcBox(s, "LOGO", Rgb(220, 220, 210), Ink); } },
        { Id::ConnectPpi, [](Sketch& s) { PlcBox(s, "200", Rgb(60, 120, 160)); } },
        { Id::ConnectS71200, [](Sketch& s) { PlcBox(s, "1200", Rgb(40, 140, 140)); } },
        { Id::ConnectS71500, [](Sketch& s) { PlcBox(s, "1500", Rgb(30, 90, 110)); } },
        { Id::Run, [](Sketch& s) { s.Triangle(6, 3, 6, 21, 21, 12, Green); } },
        { Id::Stop, [](Sketch& s) { s.Box(5, 5, 20, 20, Red); } },
        { Id::DigitalAnalyzer,
            [](Sketch& s) {
                s.Box(1, 3, 24, 22, Screen);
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
            [](Sketch& s) {
                s.Box(1, 3, 24, 22, Screen);
                int px = 3, py = 12;
                for (int x = 4; x <= 21; ++x) {
                    const int y = 12 - static_cast<int>(std::lround(6 * std::sin((x - 3) * 0.37)));
                    s.Line(px, py, x, y, Yellow);
                    px = x;
                    py = y;
                }
            } },
        { Id::AppAbout,
            [](Sketch& s) {
                s.Disc(3, 3, 22, 22, Blue);
                s.Text(12, 4, "?", White, 15);
            } },

        // Input and output elements.
        { 32792,
            [](Sketch& s) {
                s.Box(5, 13, 20, 21, Steel);
                s.Line(12, 14, 17, 4, Ink, 3);
                s.Disc(15, 2, 20, 7, Red);
            } },
        { 32793,
            [](Sketch& s) {
                s.Box(3, 14, 22, 21, DarkSteel);
                s.Disc(6, 5, 19, 18, Red);
                s.Disc(8, 7, 14, 12, Rgb(250, 120, 110), Rgb(250, 120, 110));
            } },
        { 32794,
            [](Sketch& s) {
                s.Disc(3, 3, 22, 22, Rgb(40, 40, 40));
                s.Box(10, 4, 15, 21, Steel);
                s.Fill(11, 5, 14, 9, White);
            } },
        { 32795,
            [](Sketch& s) {
                s.Box(2, 2, 23, 23, DarkSteel);
                for (int r = 0; r < 3; ++r)
                    for (int c = 0; c < 3; ++c)
                        s.Box(4 + c * 6, 4 + r * 6, 9 + c * 6, 9 + r * 6, Paper);
            } },
        { 32796,
            [](Sketch& s) {
                s.Box(4, 2, 21, 23, Rgb(40, 40, 40));
                s.Box(7, 8, 18, 17, Paper);
                s.Text(12, 7, "5", Ink, 9);
                ArrowHead(s, 12, 3, 0, -1, White);
                ArrowHead(s, 12, 21, 0, 1, White);
            } },
        { 32802,
            [](Sketch& s) {
                s.Box(3, 12, 22, 22, Steel);
                s.Line(12, 12, 18, 4, Ink, 2);
                s.Disc(15, 1, 22, 8, DarkSteel);
            } },
        { 32798,
            [](Sketch& s) {
                Sensor(s, Rgb(60, 110, 180));
                s.Arc(16, 12, 4, -60, 60, Orange);
                s.Arc(16, 12, 7, -50, 50, Orange);
            } },
        { 32799,
            [](Sketch& s) {
                s.Box(3, 4, 22, 8, Rgb(60, 110, 180));
                s.Box(3, 17, 22, 21, Rgb(60, 110, 180));
                s.Box(3, 4, 8, 21, Rgb(60, 110, 180));
                s.Line(13, 8, 13, 17, Red, 2);
            } },
        { 32800,
            [](Sketch& s) {
                Sensor(s, Rgb(60, 110, 180));
                s.Box(20, 4, 24, 21, Orange);
                s.Line(16, 11, 20, 7, Red);
                s.Line(20, 17, 16, 14, Red);
            } },
        { 32803,
            [](Sketch& s) {
                Sensor(s, Rgb(120, 80, 160));
                s.Line(17, 20, 23, 4, Green, 2);
                s.Line(17, 20, 23, 20, Ink);
            } },
        { 32804,
            [](Sketch& s) {
                s.Disc(6, 4, 19, 17, Yellow);
                s.Box(9, 17, 16, 22, Steel);
                s.Line(2, 10, 4, 10, Orange);
                s.Line(21, 10, 23, 10, Orange);
                s.Line(12, 0, 12, 2, Orange);
            } },
        { 32805,
            [](Sketch& s) {
                s.Box(4, 1, 21, 24, Rgb(30, 30, 30));
                s.Fill(8, 3, 17, 5, Red);
                s.Fill(8, 11, 17, 13, Red);
                s.Fill(8, 19, 17, 21, Red);
                s.Fill(6, 5, 8, 11, Red);
                s.Fill(17, 5, 19, 11, Red);
                s.Fill(6, 13, 8, 19, Red);
                s.Fill(17, 13, 19, 19, Red);
            } },
        { 32806,
            [](Sketch& s) {
                s.Box(1, 6, 24, 19, Rgb(30, 60, 30));
                s.Text(12, 7, "ABC", Trace, 8);
            } },
        { 32901,
            [](Sketch& s) {
                s.Box(2, 4, 23, 21, Rgb(150, 200, 250));
                s.Triangle(3, 20, 10, 9, 17, 20, Green);
                s.Triangle(11, 20, 16, 12, 22, 20, Rgb(20, 110, 40));
                s.Disc(16, 6, 21, 11, Yellow, Yellow);
            } },
        { 32807,
            [](Sketch& s) {
                s.Box(2, 2, 14, 14, Rgb(150, 200, 250));
                s.Box(11, 11, 23, 23, Yellow);
                s.Text(17, 12, "I", Ink, 9);
            } },
        { 32808,
            [](Sketch& s) {
                s.Box(3, 9, 8, 16, DarkSteel);
                s.Triangle(8, 9, 14, 3, 14, 22, DarkSteel);
                s.Triangle(8, 16, 14, 22, 8, 9, DarkSteel);
                s.Arc(15, 12, 4, -50, 50, Ink);
                s.Arc(15, 12, 7, -50, 50, Ink);
            } },
        { 32809,
            [](Sketch& s) {
                s.Outline(2, 2, 23, 23);
                s.Box(5, 13, 9, 21, Green);
                s.Box(10, 8, 14, 21, Yellow);
                s.Box(15, 4, 19, 21, Red);
            } },
        { 32811,
            [](Sketch& s) {
                s.Arc(12, 13, 10, -40, 220, Ink);
                s.Disc(6, 7, 19, 20, Rgb(40, 40, 40));
                s.Line(12, 13, 8, 9, White, 2);
            } },

        // Complex objects.
        { 32818,
            [](Sketch& s) {
                s.Box(2, 20, 23, 23, DarkSteel);
                s.Disc(3, 2, 22, 21, Blue);
                s.Text(12, 6, "M", White, 10);
            } },
        { 32813,
            [](Sketch& s) {
                s.Box(2, 9, 23, 16, Rgb(50, 50, 50));
                s.Disc(2, 9, 9, 16, Steel);
                s.Disc(16, 9, 23, 16, Steel);
                s.Box(8, 3, 15, 9, Brown);
            } },
        { 32898,
            [](Sketch& s) {
                s.Box(1, 13, 20, 18, Steel);
                s.Box(19, 11, 24, 20, Blue);
                s.Box(7, 7, 14, 13, DarkSteel);
            } },
        { 32819,
            [](Sketch& s) {
                s.Box(1, 8, 15, 17, Steel);
                s.Fill(15, 11, 22, 14, DarkSteel);
                s.Box(21, 7, 24, 18, DarkSteel);
                s.Fill(3, 6, 5, 8, Ink);
                s.Fill(11, 6, 13, 8, Ink);
            } },
        { 32814,
            [](Sketch& s) {
                s.Box(1, 14, 24, 19, Steel);
                s.Box(6, 7, 17, 14, DarkSteel);
                s.Fill(2, 12, 4, 14, Ink);
                s.Fill(21, 12, 23, 14, Ink);
            } },
        { 32816,
            [](Sketch& s) {
                s.Disc(5, 5, 20, 20, Steel);
                s.Line(12, 12, 19, 6, Ink, 2);
                s.Arc(12, 12, 10, 100, 350, Green, 2);
                ArrowHead(s, 21, 14, 0, 1, Green);
            } },
        { 32820,
            [](Sketch& s) {
                s.Fill(11, 1, 14, 10, DarkSteel);
                s.Triangle(3, 18, 12, 9, 22, 18, Rgb(40, 40, 40));
                s.Fill(3, 18, 22, 20, Rgb(40, 40, 40));
                s.Box(6, 21, 19, 24, Brown);
            } },
        { 32893,
            [](Sketch& s) {
                s.Box(5, 2, 20, 9, Steel);
                s.Box(5, 9, 9, 22, DarkSteel);
                s.Box(16, 9, 20, 22, DarkSteel);
                s.Box(10, 15, 15, 21, Orange);
            } },
        { 32897,
            [](Sketch& s) {
                s.Box(4, 2, 21, 12, Blue);
                s.Fill(11, 12, 14, 20, Steel);
                s.Triangle(11, 20, 14, 20, 12, 24, Steel);
                s.Box(2, 21, 23, 24, DarkSteel);
            } },
        { 32875,
            [](Sketch& s) {
                s.Box(5, 2, 20, 24, Brown);
                s.Outline(8, 5, 17, 12, Rgb(90, 60, 30));
                s.Outline(8, 14, 17, 21, Rgb(90, 60, 30));
                s.Disc(16, 12, 19, 15, Yellow);
            } },
        { 32877,
            [](Sketch& s) {
                s.Box(5, 2, 20, 23, Steel);
                s.Fill(6, 11, 19, 22, Rgb(60, 140, 230));
                s.Line(5, 11, 20, 11, Blue);
            } },
        { 32876,
            [](Sketch& s) {
                s.Fill(1, 14, 24, 18, DarkSteel);
                s.Triangle(4, 8, 4, 24, 12, 16, Red);
                s.Triangle(20, 8, 20, 24, 12, 16, Red);
                s.Line(12, 16, 12, 5, Ink, 2);
                s.Fill(7, 3, 18, 6, Ink);
            } },
        { 32878,
            [](Sketch& s) {
                s.Box(2, 14, 17, 21, Steel, DarkSteel);
                s.Box(10, 2, 17, 21, Steel, DarkSteel);
                s.Fill(11, 15, 16, 20, Steel);
                s.Fill(1, 13, 3, 22, DarkSteel);
                s.Fill(9, 1, 18, 3, DarkSteel);
            } },
        { 32879,
            [](Sketch& s) {
                s.Box(2, 11, 11, 20, Brown);
                s.Box(13, 7, 23, 17, Rgb(200, 150, 80));
                s.Line(2, 22, 23, 22, Ink);
                ArrowHead(s, 21, 22, 1, 0, Ink);
            } },
        { 32884,
            [](Sketch& s) {
                s.Line(3, 2, 3, 23, DarkSteel, 2);
                s.Line(21, 2, 21, 23, DarkSteel, 2);
                s.Line(3, 9, 21, 9, DarkSteel, 2);
                s.Line(3, 17, 21, 17, DarkSteel, 2);
                s.Box(6, 4, 12, 9, Brown);
                s.Box(12, 12, 19, 17, Brown);
            } },
        { 32899,
            [](Sketch& s) {
                s.Box(3, 3, 22, 22, Rgb(205, 210, 215));
                s.Fill(11, 3, 14, 7, Face);
                s.Fill(11, 18, 14, 22, Face);
                s.Fill(3, 11, 7, 14, Face);
                s.Fill(18, 11, 22, 14, Face);
                s.Box(10, 10, 15, 15, Face);
            } },
        { 32885,
            [](Sketch& s) {
                s.Outline(4, 1, 21, 24, DarkSteel);
                s.Box(7, 9, 18, 19, Steel);
                s.Line(12, 1, 12, 9, Ink);
                ArrowHead(s, 23, 5, 0, -1, Green);
                ArrowHead(s, 23, 19, 0, 1, Green);
            } },
        { 32892,
            [](Sketch& s) {
                s.Triangle(1, 11, 12, 2, 23, 11, Red);
                s.Box(4, 11, 21, 23, Paper);
                s.Box(10, 15, 15, 23, Brown);
                s.Box(5, 13, 9, 17, Rgb(150, 200, 250));
                s.Box(16, 13, 20, 17, Rgb(150, 200, 250));
            } },

        // Drawing tools.
        { Id::Refresh,
            [](Sketch& s) {
                s.Arc(12, 12, 8, 30, 170, Green, 2);
                s.Arc(12, 12, 8, 210, 350, Green, 2);
                ArrowHead(s, 5, 14, 0, 1, Green);
                ArrowHead(s, 19, 10, 0, -1, Green);
            } },
        { Id::DrawLine, [](Sketch& s) { s.Line(4, 20, 20, 4, Ink, 2); } },
        { Id::DrawRectangle, [](Sketch& s) { s.Outline(4, 6, 21, 19, Ink, 2); } },
        { Id::DrawEllipse, [](Sketch& s) { s.Ring(3, 6, 22, 19, Ink, 2); } },
        { Id::DrawFilledRectangle, [](Sketch& s) { s.Box(4, 6, 21, 19, Blue); } },
        { Id::DrawFilledEllipse, [](Sketch& s) { s.Disc(3, 6, 22, 19, Blue); } },
        { Id::DrawFill,
            [](Sketch& s) {
                s.Box(5, 8, 16, 20, Steel);
                s.Line(8, 8, 12, 3, Ink);
                s.Triangle(16, 10, 22, 16, 16, 20, Blue);
                s.Fill(19, 18, 22, 23, Blue);
            } },
        { Id::DrawColourPick,
            [](Sketch& s) {
                s.Line(5, 20, 16, 9, Steel, 3);
                s.Disc(14, 3, 22, 11, Ink);
                s.Fill(3, 20, 6, 23, Red);
            } },
        { Id::DrawText, [](Sketch& s) { s.Text(12, 2, "A", Ink, 18); } },
    };
    return painters;
}

// The colour toolbar's swatches.
const std::vector<std::pair<int, Colour>>& Swatches()
{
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
        const int shade = 40 + y * 80 / height;
        s.Fill(0, y, width, y + 1, Rgb(12, shade / 2, shade + 40));
    }
    s.Fill(0, 226, width, height, Rgb(210, 214, 220));
    s.Text(width / 2, 28, "Morvane", White, 64);
    s.Text(width / 2, 110, "Üzemszimulátor PLC-programokhoz", Rgb(220, 230, 255), 16, false);
    s.Text(width / 2, 136, "Versión 2.0", Rgb(180, 200, 240), 13, false);

    // A conveyor carrying two boxes towards a cylinder, watched by a sensor and a lamp.
    s.Box(60, 214, 330, 226, Rgb(50, 50, 50));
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
    for (const auto& [id, painter] : ButtonPainters())
        pictures.Register(ButtonPicture(id), 25, 25, [painter = painter](Dc& dc, int w, int h) {
            Sketch s(dc);
            s.Fill(0, 0, w, h, Face);
            painter(s);
        });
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
        for (int i = 0; i < 4; ++i)
            s.Fill(1 + (i % 2) * 7, 1 + (i / 2) * 6, 8 + (i % 2) * 7, 7 + (i / 2) * 6, hues[i]);
        s.Outline(1, 1, w - 1, h - 1);
    });
    pictures.Register(std::string(SplashPicture), 440, 315, PaintSplash);
    pictures.Register(std::string(IconPicture), 32, 32, PaintIcon);
}

} // namespace morvane::res
