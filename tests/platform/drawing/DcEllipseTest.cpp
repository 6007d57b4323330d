/*
 * Checks ellipse and arc rasterising against pixel art. The box's right and bottom edges are left
 * out, reversed corners are allowed, and the shape is mirrored across both axes. Arcs are bounded
 * by radials through the start and end points and run counterclockwise.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using testing_art::ArtOf;
using Rows = std::vector<std::string>;

namespace {
// Outline pixels are black and the default fill shows white, so grey marks what was not painted.
constexpr Colour Grey = Rgb(128, 128, 128);
} // namespace

// A 0..5 box paints columns and rows 0 to 4. A zero-width box such as {2,0,2,5} paints nothing.
TEST(DcEllipse, SmallEllipsesFillTheirBoxWithoutRightAndBottomEdge)
{
    struct Case {
        Rect box;
        Rows expected;
    };
    const Case cases[] {
        { { 0, 0, 5, 5 }, { "-###--", "#...#-", "#...#-", "#...#-", "-###--", "------" } },
        { { 0, 1, 6, 5 }, { "------", "-####-", "#....#", "#....#", "-####-", "------" } },
        { { 1, 1, 3, 3 }, { "------", "-##---", "-##---", "------", "------", "------" } },
        { { 2, 0, 2, 5 }, { "------", "------", "------", "------", "------", "------" } },
    };
    for (const Case& c : cases) {
        Image image(6, 6, Grey);
        Dc dc(image);
        dc.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
        EXPECT_EQ(ArtOf(image), c.expected)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    }
}

TEST(DcEllipse, TouchesEachSideOfItsBoxAndIsSymmetric)
{
    Image image(46, 36, Grey);
    Dc dc(image);
    // After swapping, the box is 2..42 by 2..32, so painted columns are 2 to 41 and rows 2 to 31.
    // The mirror of x is 43 - x (2 with 41) and of y is 33 - y.
    dc.Ellipse(42, 32, 2, 2); // reversed corners
    const Rows art = ArtOf(image);
    auto rowHas = [&](int y) { return art[static_cast<std::size_t>(y)].find('#') != std::string::npos; };
    auto colHas = [&](int x) {
        return std::any_of(art.begin(), art.end(),
            [&](const std::string& r) { return r[static_cast<std::size_t>(x)] == '#'; });
    };
    EXPECT_TRUE(rowHas(2));
    EXPECT_TRUE(rowHas(31));
    EXPECT_FALSE(rowHas(1));
    EXPECT_FALSE(rowHas(32));
    EXPECT_TRUE(colHas(2));
    EXPECT_TRUE(colHas(41));
    EXPECT_FALSE(colHas(1));
    EXPECT_FALSE(colHas(42));
    for (int y = 2; y < 32; ++y)
        for (int x = 2; x < 42; ++x) {
            EXPECT_EQ(image.Pixel(x, y), image.Pixel(43 - x, y)) << x << "," << y;
            EXPECT_EQ(image.Pixel(x, y), image.Pixel(x, 33 - y)) << x << "," << y;
        }
    EXPECT_EQ(image.Pixel(22, 17), White);
}

TEST(DcEllipse, ArcsRunCounterclockwiseFromStartToEnd)
{
    Image outline(12, 12, Grey);
    Dc whole(outline);
    // A hollow brush gives the outline alone, as the reference for the arcs.
    whole.SelectBrush(Brush::Hollow());
    whole.Ellipse(0, 0, 10, 10);

    auto arc = [](Point start, Point end) {
        Image image(12, 12, Grey);
        Dc dc(image);
        dc.Arc(0, 0, 10, 10, start.x, start.y, end.x, end.y);
        return image;
    };
    // The end points lie far outside the box. Only their direction from the centre (5,5) counts.
    const Image eastToNorth = arc({ 10, 5 }, { 5, -20 });
    const Image northToEast = arc({ 5, 0 }, { 30, 5 });
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const bool onOutline = outline.Pixel(x, y) == Black;
            // The quarter at and right of the centre column and above the centre row.
            const bool topRight = x >= 5 && y <= 4;
            EXPECT_EQ(eastToNorth.Pixel(x, y) == Black, onOutline && topRight) << x << "," << y;
            EXPECT_EQ(northToEast.Pixel(x, y) == Black, onOutline && !topRight) << x << "," << y;
        }
    // When the start and end radials coincide, the arc is the whole outline.
    EXPECT_EQ(arc({ 10, 5 }, { 20, 5 }), outline); // same radial: the whole outline
}
