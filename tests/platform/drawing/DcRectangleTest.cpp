/*
 * Checks Dc::Rectangle, FillRect and FrameRect on a grey image. It covers which pixels the default
 * black pen and white brush reach, thin and empty rectangles, hollow and coloured brushes, a 2-px
 * pen and dotted outlines. It also checks how window and viewport origins and the clip rectangle
 * move or cut the drawing. Each case draws into a fresh Image and compares it with PixelArt rows.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_art::ArtOf;
using Rows = std::vector<std::string>;

namespace {
constexpr Colour Grey = Rgb(128, 128, 128);
constexpr Colour Red = Rgb(255, 0, 0);
} // namespace

TEST(DcRectangle, DefaultPenAndBrushCoverAllButTheRightAndBottomEdge)
{
    Image image(7, 6, Grey);
    Dc dc(image);
    // Covers columns 1..4 and rows 1..3: the right and bottom coordinates are excluded, leaving a
    // 2 x 1 white interior on row 2.
    dc.Rectangle(1, 1, 5, 4);
    const Rows expected { "-------", "-####--", "-#..#--", "-####--", "-------", "-------" };
    EXPECT_EQ(ArtOf(image), expected);

    Image swapped(7, 6, Grey);
    Dc dc2(swapped);
    // Corners given in reverse order draw the same pixels.
    dc2.Rectangle(5, 4, 1, 1);
    EXPECT_EQ(ArtOf(swapped), expected);
}

TEST(DcRectangle, ThinAndEmptyRectangles)
{
    struct Case {
        Rect r;
        Rows expected;
    };
    // A zero width or height draws nothing, one column or one row is all outline, and a 2 x 2
    // rectangle has no room for the brush.
    const Case cases[] {
        { { 2, 1, 2, 3 }, { "----", "----", "----", "----" } }, // no width
        { { 1, 2, 3, 2 }, { "----", "----", "----", "----" } }, // no height
        { { 1, 1, 2, 4 }, { "----", "-#--", "-#--", "-#--" } }, // one column
        { { 0, 2, 3, 3 }, { "----", "----", "###-", "----" } }, // one row
        { { 1, 1, 3, 3 }, { "----", "-##-", "-##-", "----" } }, // no interior
    };
    for (const Case& c : cases) {
        Image image(4, 4, Grey);
        Dc dc(image);
        dc.Rectangle(c.r.left, c.r.top, c.r.right, c.r.bottom);
        EXPECT_EQ(ArtOf(image), c.expected)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
}

TEST(DcRectangle, BrushesAndAWidePen)
{
    Image hollow(5, 5, Grey);
    Dc dc(hollow);
    dc.SelectBrush(Brush::Hollow());
    dc.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(ArtOf(hollow), (Rows { "####-", "#--#-", "#--#-", "####-", "-----" }));

    Image solid(5, 5, Grey);
    Dc dc2(solid);
    // SelectBrush returns the brush it replaces, here the default.
    const Brush old = dc2.SelectBrush(Brush::SolidBrush(Red));
    EXPECT_EQ(old, Brush {});
    dc2.SelectPen({ PenStyle::Solid, 1, Rgb(0, 0, 255) });
    dc2.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(ArtOf(solid), (Rows { "bbbb-", "brrb-", "brrb-", "bbbb-", "-----" }));

    // A 2-px pen is a square reaching one pixel up and left of the 1-px outline.
    Image wide(9, 8, Grey);
    Dc dc3(wide);
    dc3.SelectPen({ PenStyle::Solid, 2, Black });
    // The 1-px outline would run over columns 2..6 and rows 2..5. The wide pen doubles each edge
    // towards the top left, giving columns 1..2 and 5..6 and rows 1..2 and 4..5, which shrinks the
    // interior to columns 3..4 of row 3.
    dc3.Rectangle(2, 2, 7, 6);
    EXPECT_EQ(ArtOf(wide),
        (Rows {
            "---------",
            "-######--",
            "-######--",
            "-##..##--",
            "-######--",
            "-######--",
            "---------",
            "---------",
        }));
}

TEST(DcRectangle, FillRectAndFrameRectUseTheGivenBrushOnly)
{
    Image image(6, 5, Grey);
    Dc dc(image);
    dc.SetRop2(Rop2::XorPen); // no effect on either
    // Fills columns 1..3 of rows 1..2. The black frame over columns 2..5 and rows 2..4 then covers
    // the red at (2,2) and (3,2), and the hollow FillRect changes nothing.
    dc.FillRect({ 1, 1, 4, 3 }, Brush::SolidBrush(Red));
    dc.FrameRect({ 2, 2, 6, 5 }, Brush::SolidBrush(Black));
    dc.FillRect({ 0, 0, 6, 5 }, Brush::Hollow());
    EXPECT_EQ(ArtOf(image), (Rows { "------", "-rrr--", "-r####", "--#--#", "--####" }));
}

TEST(DcRectangle, OriginsShiftAndTheClipCuts)
{
    Image image(6, 5, Grey);
    Dc dc(image);
    // SetViewportOrg returns the previous origin.
    EXPECT_EQ(dc.SetViewportOrg({ 3, 1 }), (Point { 0, 0 }));
    dc.SetWindowOrg({ 1, 0 });
    // Device point = logical - window origin + viewport origin: (0 - 1 + 3, 0 - 0 + 1) = (2, 1).
    EXPECT_EQ(dc.LpToDp({ 0, 0 }), (Point { 2, 1 }));
    EXPECT_EQ(dc.DpToLp({ 2, 1 }), (Point { 0, 0 }));
    dc.Rectangle(0, 0, 2, 2);
    EXPECT_EQ(ArtOf(image), (Rows { "------", "--##--", "--##--", "------", "------" }));

    Image clipped(6, 5, Grey);
    Dc dc2(clipped);
    dc2.SetViewportOrg({ 1, 0 });
    // The clip rectangle is taken in device units. GetClipBox reports it in logical units, shifted
    // left by the viewport origin of 1.
    dc2.SetClipRect(Rect { 0, 0, 3, 5 });
    EXPECT_EQ(dc2.GetClipBox(), (Rect { -1, 0, 2, 5 }));
    // Logical columns 0..3 fall on device columns 1..4, of which the clip keeps 1 and 2: the left
    // edge and one interior column.
    dc2.Rectangle(0, 1, 4, 4);
    EXPECT_EQ(ArtOf(clipped), (Rows { "------", "-##---", "-#.---", "-##---", "------" }));
    // Logical (1, 2) is device (2, 2), an interior pixel. Logical (2, 1) and (3, 0) land on device
    // columns 3 and 4, outside the clip, so the read and the write give ClrInvalid and the pixel
    // stays grey.
    EXPECT_EQ(dc2.GetPixel(1, 2), White);
    EXPECT_EQ(dc2.GetPixel(2, 1), ClrInvalid); // outside the clip
    EXPECT_EQ(dc2.SetPixel(3, 0, Red), ClrInvalid);
    EXPECT_EQ(clipped.Pixel(4, 0), Grey);
}

TEST(DcRectangle, HugeCoordinatesAreClippedNotWalked)
{
    Image image(4, 3, Grey);
    Dc dc(image);
    // The two origins cancel, so logical and device coordinates coincide. The rectangle's left,
    // right and bottom edges lie far off the image, leaving only the top edge on row 1 and the
    // white interior on row 2.
    dc.SetViewportOrg({ 2'000'000'000, 0 });
    dc.SetWindowOrg({ 2'000'000'000, 0 });
    dc.Rectangle(-2'147'483'647, 1, 2'147'483'647, 2'147'483'647);
    EXPECT_EQ(ArtOf(image), (Rows { "----", "####", "...." }));
}

TEST(DcRectangle, DottedOutlineRunsClockwiseFromTheTopLeftCorner)
{
    Image image(6, 5, Grey);
    Dc dc(image);
    // Transparent background mode with a hollow brush leaves the gaps between dots and the
    // interior grey; the expected rows fix where the dot pattern starts.
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectBrush(Brush::Hollow());
    dc.SelectPen({ PenStyle::Dot, 1, Black });
    dc.Rectangle(0, 0, 5, 4);
    EXPECT_EQ(ArtOf(image), (Rows { "###---", "#-----", "#---#-", "---##-", "------" }));
}
