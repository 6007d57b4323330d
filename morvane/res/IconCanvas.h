#pragma once
// What a toolbar button's picture is drawn with: a few strokes in the picture's own pixels and
// the flat style's colours, drawn on a device context by the pictures' registration.

#include <cstdint>
#include <string_view>

namespace morvane::res {

// 0x00BBGGRR, red in the low byte, as the drawing code stores colours.
using IconColour = std::uint32_t;

constexpr IconColour IconRgb(int r, int g, int b)
{
    return static_cast<IconColour>(r & 0xFF) | (static_cast<IconColour>(g & 0xFF) << 8)
        | (static_cast<IconColour>(b & 0xFF) << 16);
}

// The flat style of every button: grey face, dark outlines, a few strong colours.
namespace IconStyle {
inline constexpr IconColour Face = IconRgb(192, 192, 192);
inline constexpr IconColour Ink = IconRgb(32, 32, 40);
inline constexpr IconColour Steel = IconRgb(150, 156, 166);
inline constexpr IconColour DarkSteel = IconRgb(96, 102, 112);
inline constexpr IconColour Red = IconRgb(210, 36, 30);
inline constexpr IconColour Green = IconRgb(30, 150, 50);
inline constexpr IconColour Blue = IconRgb(36, 84, 200);
inline constexpr IconColour Yellow = IconRgb(250, 210, 40);
inline constexpr IconColour Orange = IconRgb(240, 140, 30);
inline constexpr IconColour Brown = IconRgb(150, 100, 50);
inline constexpr IconColour Paper = IconRgb(250, 250, 244);
inline constexpr IconColour Screen = IconRgb(16, 40, 24);
inline constexpr IconColour Trace = IconRgb(80, 255, 120);
inline constexpr IconColour White = IconRgb(255, 255, 255);
} // namespace IconStyle

class IconCanvas {
public:
    void Fill(int l, int t, int r, int b, IconColour c) { DrawFill(l, t, r, b, c); }
    // Rectangles and ellipses leave out their right and bottom edge.
    void Box(int l, int t, int r, int b, IconColour fill, IconColour edge = IconStyle::Ink)
    {
        DrawBox(l, t, r, b, fill, edge);
    }
    void Outline(int l, int t, int r, int b, IconColour edge = IconStyle::Ink, int width = 1)
    {
        DrawOutline(l, t, r, b, edge, width);
    }
    void Disc(int l, int t, int r, int b, IconColour fill, IconColour edge = IconStyle::Ink)
    {
        DrawDisc(l, t, r, b, fill, edge);
    }
    void Ring(int l, int t, int r, int b, IconColour edge = IconStyle::Ink, int width = 1)
    {
        DrawRing(l, t, r, b, edge, width);
    }
    // An arc of the circle around (cx, cy) from angle `from` to `to` (degrees, counter-clockwise
    // from the right).
    void Arc(int cx, int cy, int radius, double from, double to, IconColour c, int width = 1)
    {
        DrawArc(cx, cy, radius, from, to, c, width);
    }
    // A line with both its end points.
    void Line(int x1, int y1, int x2, int y2, IconColour c = IconStyle::Ink, int width = 1)
    {
        DrawLine(x1, y1, x2, y2, c, width);
    }
    // Arial centred on x below y.
    void Text(int x, int y, std::string_view text, IconColour c, int height, bool bold = true)
    {
        DrawText(x, y, text, c, height, bold);
    }
    // A filled triangle, row by row.
    void Triangle(int x1, int y1, int x2, int y2, int x3, int y3, IconColour c);
    // A small triangle pointing along (dx, dy), one of the four directions.
    void ArrowHead(int x, int y, int dx, int dy, IconColour c);

protected:
    ~IconCanvas() = default;

private:
    virtual void DrawFill(int l, int t, int r, int b, IconColour c) = 0;
    virtual void DrawBox(int l, int t, int r, int b, IconColour fill, IconColour edge) = 0;
    virtual void DrawOutline(int l, int t, int r, int b, IconColour edge, int width) = 0;
    virtual void DrawDisc(int l, int t, int r, int b, IconColour fill, IconColour edge) = 0;
    virtual void DrawRing(int l, int t, int r, int b, IconColour edge, int width) = 0;
    virtual void DrawArc(int cx, int cy, int radius, double from, double to, IconColour c, int width) = 0;
    virtual void DrawLine(int x1, int y1, int x2, int y2, IconColour c, int width) = 0;
    virtual void DrawText(int x, int y, std::string_view text, IconColour c, int height, bool bold) = 0;
};

// What draws one button's picture.
using IconPainter = void (*)(IconCanvas& canvas);

} // namespace morvane::res
