/*
 * Checks line drawing: the end point is left out and the current position moves to it, and
 * off-line pixels round away from the start. Joined segments touch a corner once. Dot and dash
 * patterns with opaque or transparent gaps, wide pens as squares, and end points far outside the
 * image are covered too.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;
using testing_art::ArtOf;
using Rows = std::vector<std::string>;

namespace {

// A set of coordinates, so lines can be compared without regard to drawing order.
std::set<std::pair<int, int>> BlackPixels(const Image& image)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == Black)
                out.insert({ x, y });
    return out;
}

} // namespace

TEST(DcLine, LeavesOutItsEndPoint)
{
    struct Case {
        Point from, to;
        std::set<std::pair<int, int>> expected;
    };
    const Case cases[] {
        { { 1, 1 }, { 5, 1 }, { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } },
        { { 5, 1 }, { 1, 1 }, { { 5, 1 }, { 4, 1 }, { 3, 1 }, { 2, 1 } } },
        { { 2, 1 }, { 2, 4 }, { { 2, 1 }, { 2, 2 }, { 2, 3 } } },
        { { 2, 4 }, { 2, 1 }, { { 2, 4 }, { 2, 3 }, { 2, 2 } } },
        { { 1, 1 }, { 4, 4 }, { { 1, 1 }, { 2, 2 }, { 3, 3 } } },
        { { 4, 1 }, { 1, 4 }, { { 4, 1 }, { 3, 2 }, { 2, 3 } } },
        // Shallow and steep: the nearest pixel, a half going away from the start.
        { { 0, 0 }, { 4, 2 }, { { 0, 0 }, { 1, 1 }, { 2, 1 }, { 3, 2 } } },
        { { 0, 0 }, { 2, 4 }, { { 0, 0 }, { 1, 1 }, { 1, 2 }, { 2, 3 } } },
        { { 3, 3 }, { 3, 3 }, {} },
    };
    for (const Case& c : cases) {
        Image image(8, 8);
        Dc dc(image);
        dc.MoveTo(c.from.x, c.from.y);
        dc.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(BlackPixels(image), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_EQ(dc.GetCurrentPosition(), c.to);
    }
}

// Under XOR a corner drawn by both segments would turn white again. It stays black because the
// first segment stops short of (5,1).
TEST(DcLine, ConnectedLinesPaintTheSharedCornerOnce)
{
    Image image(7, 5);
    Dc dc(image);
    dc.SetRop2(Rop2::XorPen);
    dc.SelectPen({ PenStyle::Solid, 1, White }); // XOR with white inverts
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);
    dc.LineTo(5, 4);
    EXPECT_EQ(ArtOf(image), (Rows { ".......", ".#####.", ".....#.", ".....#.", "......." }));
}

TEST(DcLine, DotAndDashPatternsWithOpaqueAndTransparentGaps)
{
    Image image(30, 6, Rgb(128, 128, 128));
    Dc dc(image);
    dc.SetBkColor(Rgb(255, 255, 0));
    dc.SelectPen({ PenStyle::Dot, 1, Black });
    dc.MoveTo(0, 0);
    dc.LineTo(13, 0);
    dc.SelectPen({ PenStyle::Dash, 1, Black });
    dc.MoveTo(0, 1);
    dc.LineTo(30, 1);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectPen({ PenStyle::Dot, 1, Black });
    dc.MoveTo(0, 2);
    dc.LineTo(10, 2);
    dc.SelectPen({ PenStyle::Dot, 2, Black }); // wide pens draw solid
    dc.MoveTo(1, 5);
    dc.LineTo(11, 5);
    // Dots are 3 on and 3 off, dashes 18 on and 6 off. Opaque gaps take the background yellow,
    // transparent gaps keep the grey. The 2-wide pen covers rows 4 and 5 and reaches back to
    // column 0.
    EXPECT_EQ(ArtOf(image),
        (Rows {
            "###yyy###yyy#-----------------",
            "##################yyyyyy######",
            "###---###---------------------",
            "------------------------------",
            "###########-------------------",
            "###########-------------------",
        }));
}

TEST(DcLine, WidePenCoversASquareAroundEachPixel)
{
    Image image(8, 6);
    Dc dc(image);
    dc.SelectPen({ PenStyle::Solid, 3, Black });
    dc.MoveTo(1, 3);
    dc.LineTo(6, 3);
    // A 3-wide pen puts a 3 by 3 square on each pixel from 1 to 5, covering columns 0 to 6 and
    // rows 2 to 4.
    EXPECT_EQ(
        ArtOf(image), (Rows { "........", "........", "#######.", "#######.", "#######.", "........" }));
}

TEST(DcLine, FarEndPointsDrawOnlyWhatIsVisible)
{
    Image image(6, 6);
    Dc dc(image);
    dc.MoveTo(-2'000'000'000, 1);
    dc.LineTo(2'000'000'000, 1);
    dc.MoveTo(4, 2'100'000'000);
    dc.LineTo(4, -2'100'000'000);
    dc.MoveTo(-1'000'000'000, -999'999'997);
    dc.LineTo(1'000'000'000, 1'000'000'003);
    // The spans here, about 4,000,000,000, are past a 32-bit int. The diagonal follows y = x + 3,
    // so it crosses column 0 at row 3.
    EXPECT_EQ(ArtOf(image), (Rows { "....#.", "######", "....#.", "#...#.", ".#..#.", "..#.#." }));
}
