// Colours as the drawing code stores them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

namespace platform {

using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b)
{
    return static_cast<Colour>(r & 0xFF) | (static_cast<Colour>(g & 0xFF) << 8)
        | (static_cast<Colour>(b & 0xFF) << 16);
}

constexpr int GetRValue(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);

// What a pixel read answers outside the image or the clip.
inline constexpr Colour ClrInvalid = 0xFFFFFFFFu;

// A monochrome bitmap holds black or white only; a colour goes to the nearer of the two.
constexpr Colour NearestMono(Colour c)
{
    return GetRValue(c) + GetGValue(c) + GetBValue(c) >= 383 ? White : Black;
}

} // namespace platform
