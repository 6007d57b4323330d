#pragma once
// The 16 background colours (COLORREF, red in the low byte) by BackgroundColour.

#include <array>
#include <cstdint>

namespace morvane::scene {

inline constexpr std::array<std::uint32_t, 16> BackgroundPalette { 0x000000, 0xFFFFFF, 0x808080, 0xC0C0C0,
    0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x008000, 0x00FF00, 0x808000, 0xFFFF00, 0x800000, 0xFF0000,
    0x800080, 0xFF00FF };

// The colour the background is painted in: a value outside 0-15 (from a scene file or
// config.cfg) paints colour 1, white, and the stored value stays as it is.
constexpr std::uint32_t BackgroundFill(int backgroundColour)
{
    return backgroundColour >= 0 && backgroundColour < 16 ? BackgroundPalette[backgroundColour]
                                                          : BackgroundPalette[1];
}

} // namespace morvane::scene
