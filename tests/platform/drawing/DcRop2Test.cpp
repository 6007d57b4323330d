/*
 * Checks the Rop2 mix modes that combine the pen or brush colour with the pixel beneath. It covers
 * the per-pixel results of CopyPen, XorPen and NotXorPen, and shows that drawing the same shapes
 * twice under NotXorPen restores the image. It also checks how a white brush and a black pen
 * behave under that mode. Pattern supplies an image whose pixels vary.
 */
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Gives each pixel a colour from its position, so any mixing shows up.
Image Pattern(int w, int h)
{
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, Rgb(x * 12, y * 15, (x * y * 7) & 0xFF));
    return image;
}

} // namespace

TEST(DcRop2, PenMeetsThePixelBeneath)
{
    const Colour d = Rgb(0x3C, 0x5A, 0xF0);
    const Colour p = Rgb(0x0F, 0xF0, 0xAA);
    struct Case {
        Rop2 mode;
        Colour expected;
    };
    // XorPen per channel: 0x3C^0x0F = 0x33, 0x5A^0xF0 = 0xAA, 0xF0^0xAA = 0x5A; NotXorPen is the
    // complement of each channel.
    const Case cases[] {
        { Rop2::CopyPen, p },
        { Rop2::XorPen, Rgb(0x33, 0xAA, 0x5A) },
        { Rop2::NotXorPen, Rgb(0xCC, 0x55, 0xA5) },
    };
    for (const Case& c : cases) {
        Image image(2, 1, d);
        Dc dc(image);
        EXPECT_EQ(dc.GetRop2(), Rop2::CopyPen);
        dc.SetRop2(c.mode);
        dc.SelectPen({ PenStyle::Solid, 1, p });
        dc.MoveTo(0, 0);
        // The end point is not drawn, so x 0 and 1 are covered, which is the whole image.
        dc.LineTo(2, 0);
        EXPECT_EQ(image.Pixel(0, 0), c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(image.Pixel(1, 0), c.expected);
    }
}

TEST(DcRop2, NotXorDrawnTwiceLeavesTheImageAsItWas)
{
    const Image original = Pattern(24, 20);
    Image image = original;
    Dc dc(image);
    dc.SetRop2(Rop2::NotXorPen);
    // NotXorPen turns each pixel d into ~p ^ d, so running every step twice XORs each constant in
    // twice and cancels it. The lambda selects its own pens and brushes and sets the position, so
    // both calls draw identically.
    auto draw = [&] {
        dc.SelectPen({ PenStyle::Dot, 1, Black });
        dc.SelectBrush(Brush::Hollow());
        dc.Rectangle(2, 2, 20, 15); // a rubber band
        dc.SelectPen({ PenStyle::Solid, 1, Rgb(10, 200, 30) });
        dc.MoveTo(0, 19);
        dc.LineTo(23, 3);
        dc.LineTo(5, 0);
        dc.SelectBrush(Brush {});
        dc.Ellipse(4, 4, 17, 12);
        dc.SelectPen({ PenStyle::Solid, 2, Rgb(255, 0, 0) });
        dc.SelectBrush(Brush::SolidBrush(Rgb(0, 0, 128)));
        dc.Rectangle(10, 8, 22, 18);
        dc.Ellipse(1, 10, 9, 19);
        dc.MoveTo(3, 3);
        dc.LineTo(15, 9);
        dc.Arc(0, 0, 24, 20, 24, 10, 0, 10);
    };
    draw();
    EXPECT_NE(image, original);
    draw();
    EXPECT_EQ(image, original);
}

TEST(DcRop2, WhiteBrushUnderNotXorLeavesTheInterior)
{
    const Image original = Pattern(10, 10);
    Image image = original;
    Dc dc(image);
    dc.SetRop2(Rop2::NotXorPen);
    // The default white brush gives ~(white ^ d) = d, so the interior, columns and rows 2..7, is
    // unchanged.
    dc.Rectangle(1, 1, 9, 9);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x)
            EXPECT_EQ(image.Pixel(x, y), original.Pixel(x, y));
    // A black pen inverts.
    EXPECT_EQ(image.Pixel(1, 1), ~original.Pixel(1, 1) & 0xFFFFFFu);
}
