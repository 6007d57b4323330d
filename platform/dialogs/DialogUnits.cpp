#include "platform/dialogs/DialogUnits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

struct KnownFont {
    std::string_view name;
    int points;
    int baseX;
    int baseY;
};

// Base units the original platform gave these template fonts at 96 pixels per inch.
constexpr std::array<KnownFont, 3> KnownFonts { {
    { "ms sans serif", 8, 6, 13 },
    { "ms shell dlg", 8, 6, 13 },
    // The raster Courier has no 8-point size; it is drawn in its 10-point cell of 8 x 13.
    { "courier", 8, 8, 13 },
} };

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// a * b / c rounded half away from zero, as the original's MulDiv.
int MulDiv(int a, int b, int c)
{
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = c / 2;
    const std::int64_t q = product >= 0 ? (product + half) / c : (product - half) / c;
    return static_cast<int>(std::clamp<std::int64_t>(q, INT32_MIN, INT32_MAX));
}

} // namespace

DialogUnits::DialogUnits(std::string_view fontName, int pointSize)
{
    for (const KnownFont& font : KnownFonts) {
        if (SameName(font.name, fontName) && font.points == pointSize) {
            baseX_ = font.baseX;
            baseY_ = font.baseY;
            return;
        }
    }
    const int points = std::clamp(pointSize, 1, 72);
    baseX_ = std::max(1, MulDiv(6, points, 8));
    baseY_ = std::max(1, MulDiv(13, points, 8));
}

int DialogUnits::ToPixelsX(int units) const
{
    return MulDiv(units, baseX_, 4);
}

int DialogUnits::ToPixelsY(int units) const
{
    return MulDiv(units, baseY_, 8);
}

Rect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return { left, top, left + ToPixelsX(cx), top + ToPixelsY(cy) };
}

} // namespace platform
