/*
 * Checks flood fill from a seed with the selected brush. Surface mode spreads through pixels equal
 * to a colour. Border mode spreads until it meets a colour. Spreading is to the four side
 * neighbours only, it is limited by the clip, and the seed is mapped through the origin. Cases
 * that paint nothing return false, except filling a region with its own colour, which returns
 * true.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_art::ArtOf;
using testing_art::ImageFromArt;
using Rows = std::vector<std::string>;

namespace {
constexpr Colour Red = Rgb(255, 0, 0);
// A black square ring with white inside and one green pixel at (3,2).
const Rows Ring { "......", ".####.", ".#.g#.", ".#..#.", ".####.", "......" };
} // namespace

TEST(DcFloodFill, SurfaceFillsTheConnectedPixelsOfTheSeedColour)
{
    Image image = ImageFromArt(Ring);
    Dc dc(image);
    dc.SelectBrush(Brush::SolidBrush(Red));
    EXPECT_TRUE(dc.ExtFloodFill(2, 3, White, FloodFillType::Surface));
    // The green pixel is not the seed colour, so it is left alone.
    EXPECT_EQ(ArtOf(image), (Rows { "......", ".####.", ".#rg#.", ".#rr#.", ".####.", "......" }));
}

TEST(DcFloodFill, BorderFillsEverythingInsideTheBorderColour)
{
    Image image = ImageFromArt(Ring);
    Dc dc(image);
    dc.SelectBrush(Brush::SolidBrush(Red));
    EXPECT_TRUE(dc.ExtFloodFill(2, 2, Black, FloodFillType::Border));
    // Border mode paints every pixel that is not black, the green one included.
    EXPECT_EQ(ArtOf(image), (Rows { "......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......" }));
}

TEST(DcFloodFill, DoesNotLeakThroughADiagonal)
{
    Image image = ImageFromArt({ "#...", ".#..", "..#.", "...#" });
    Dc dc(image);
    dc.SelectBrush(Brush::SolidBrush(Red));
    EXPECT_TRUE(dc.ExtFloodFill(0, 3, White, FloodFillType::Surface));
    // Pixels that meet only at corners are not joined, so the fill stays below the diagonal.
    EXPECT_EQ(ArtOf(image), (Rows { "#...", "r#..", "rr#.", "rrr#" }));
}

TEST(DcFloodFill, StaysInsideTheClipAndFollowsTheOrigin)
{
    Image image(6, 3);
    Dc dc(image);
    dc.SelectBrush(Brush::SolidBrush(Red));
    dc.SetViewportOrg({ 1, 0 });
    dc.SetClipRect(Rect { 0, 0, 4, 2 });
    EXPECT_TRUE(dc.ExtFloodFill(0, 0, White, FloodFillType::Surface)); // device (1, 0)
    // The fill reaches device column 0 left of the seed and stops before column 4 and row 2.
    EXPECT_EQ(ArtOf(image), (Rows { "rrrr..", "rrrr..", "......" }));
}

TEST(DcFloodFill, CasesThatDoNothing)
{
    struct Case {
        const char* what;
        int x, y;
        Colour colour;
        FloodFillType type;
        Brush brush;
        bool result;
    };
    const Case cases[] {
        { "seed left of the image", -1, 2, White, FloodFillType::Surface, Brush::SolidBrush(Red), false },
        { "seed below the image", 2, 6, White, FloodFillType::Surface, Brush::SolidBrush(Red), false },
        { "seed not of the colour", 1, 1, White, FloodFillType::Surface, Brush::SolidBrush(Red), false },
        { "seed on the border", 1, 1, Black, FloodFillType::Border, Brush::SolidBrush(Red), false },
        { "hollow brush", 2, 2, White, FloodFillType::Surface, Brush::Hollow(), false },
        { "onto its own colour", 2, 3, White, FloodFillType::Surface, Brush::SolidBrush(White), true },
    };
    for (const Case& c : cases) {
        Image image = ImageFromArt(Ring);
        Dc dc(image);
        dc.SelectBrush(c.brush);
        EXPECT_EQ(dc.ExtFloodFill(c.x, c.y, c.colour, c.type), c.result) << c.what;
        EXPECT_EQ(ArtOf(image), Ring) << c.what;
    }
    // With no image selected, the fill fails.
    Dc nothingSelected;
    EXPECT_FALSE(nothingSelected.ExtFloodFill(0, 0, White, FloodFillType::Surface));
}

TEST(DcFloodFill, FillsALargeRegionWithoutDeepRecursion)
{
    // A comb of long corridors: a scanline fill with an explicit stack copes.
    Image image(300, 300);
    Dc dc(image);
    // Each wall leaves its gap alternately at the bottom row (LineTo stops before 299) and at the
    // top row, so the corridors join into one path through every even column.
    for (int x = 1; x < 300; x += 2) {
        dc.MoveTo(x, (x / 2) % 2 == 0 ? 0 : 1);
        dc.LineTo(x, (x / 2) % 2 == 0 ? 299 : 300);
    }
    dc.SelectBrush(Brush::SolidBrush(Red));
    EXPECT_TRUE(dc.ExtFloodFill(0, 0, White, FloodFillType::Surface));
    for (int x = 0; x < 300; x += 2)
        EXPECT_EQ(image.Pixel(x, 150), Red) << x;
}
