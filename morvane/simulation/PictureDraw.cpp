#include "morvane/simulation/PictureDraw.h"

#include <algorithm>
#include <array>
#include <limits>

namespace morvane::simulation {

int Saturate(long long value)
{
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Permille(int length, int n)
{
    return Saturate(static_cast<long long>(length) * n / 1000);
}

int Plus(int a, long long b)
{
    return Saturate(static_cast<long long>(a) + b);
}

void DrawPicture(PaintContext& context, std::string_view name, int x, int y, int width, int height, Blit blit)
{
    render::BitmapBlitter& blitter = context.Blitter;
    blitter.SelectBitmap(name);
    blitter.SetDrawSize(width, height);
    switch (blit) {
    case Blit::Opaque:
        blitter.DrawBitmap(context.Dc, x, y);
        break;
    case Blit::Transparent:
        blitter.DrawBitmapTransparent(context.Dc, x, y, render::ShrinkRule::Drop);
        break;
    case Blit::TransparentAnd:
        blitter.DrawBitmapTransparent(context.Dc, x, y, render::ShrinkRule::And);
        break;
    }
}

void DrawOver(PaintContext& context, const PaintedElement& element, std::string_view name, Blit blit)
{
    DrawPicture(context, name, element.X1(), element.Y1(), element.W(), element.H(), blit);
}

std::string_view SideWord(int side)
{
    static constexpr std::array<std::string_view, 4> words { "DER", "IZQ", "ARR", "ABA" };
    return side >= 0 && side < 4 ? words[static_cast<std::size_t>(side)] : std::string_view {};
}

std::string_view ColourWord(int colour)
{
    static constexpr std::array<std::string_view, 8> words { "VERDE", "NEGRO", "AZUL", "CIAN", "ROJO",
        "MAGENTA", "AMARILLO", "BLANCO" };
    return colour >= 0 && colour < 8 ? words[static_cast<std::size_t>(colour)] : std::string_view {};
}

void Line(platform::Dc& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

} // namespace morvane::simulation
