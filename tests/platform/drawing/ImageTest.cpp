/*
 * Checks Image as a value. It is filled when created and stores colours exactly. Reads outside the
 * bounds give ClrInvalid and writes there do nothing, and sizes it cannot hold give an empty
 * image. Monochrome images keep the nearer of black and white, and an Image converts to and from a
 * row-major pixel buffer.
 */
#include "platform/drawing/Image.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Image, IsFilledAndKeepsColoursExactly)
{
    Image image(3, 2, Rgb(1, 2, 3));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_FALSE(image.IsMonochrome());
    EXPECT_EQ(image.Pixel(2, 1), Rgb(1, 2, 3));
    image.SetPixel(1, 0, Rgb(0x12, 0x34, 0x56));
    // Red sits in the low byte, so Rgb(0x12, 0x34, 0x56) reads as 0x563412.
    EXPECT_EQ(image.Pixel(1, 0), 0x563412u);
    // Without a fill colour, the image starts white.
    EXPECT_EQ(Image(2, 2).Pixel(0, 0), White);
}

TEST(Image, OutsideReadsInvalidAndWritesNothing)
{
    Image image(2, 2, Black);
    const Image before = image;
    for (auto [x, y] : { std::pair { -1, 0 }, { 0, -1 }, { 2, 0 }, { 0, 2 } }) {
        EXPECT_EQ(image.Pixel(x, y), ClrInvalid);
        image.SetPixel(x, y, White);
    }
    EXPECT_EQ(image, before);
}

TEST(Image, SizesItCannotHoldGiveAnEmptyImage)
{
    for (auto [w, h] :
        { std::pair { 0, 5 }, { 5, 0 }, { -3, 4 }, { Image::MaxSide + 1, 1 }, { 20000, 20000 } }) {
        // Each of these sizes gives an empty image of width 0 whose reads give ClrInvalid.
        const Image image(w, h);
        EXPECT_TRUE(image.IsEmpty()) << w << " x " << h;
        EXPECT_EQ(image.Width(), 0);
        EXPECT_EQ(image.Pixel(0, 0), ClrInvalid);
    }
}

TEST(Image, MonochromeKeepsTheNearerOfBlackAndWhite)
{
    Image mono = Image::Monochrome(4, 1, false);
    EXPECT_TRUE(mono.IsMonochrome());
    EXPECT_EQ(mono.Pixel(0, 0), Black);
    mono.SetPixel(0, 0, Rgb(200, 200, 200));
    mono.SetPixel(1, 0, Rgb(100, 100, 100));
    mono.SetPixel(2, 0, Rgb(255, 0, 0));
    mono.SetPixel(3, 0, Rgb(255, 255, 0));
    // Grey 200 and yellow end white; grey 100 and red end black.
    EXPECT_EQ(mono.ToPixels(), (std::vector<Colour> { White, Black, Black, White }));
}

TEST(Image, ConvertsToAndFromAPixelBuffer)
{
    const std::vector<Colour> pixels { Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9), Rgb(10, 11, 12), Black,
        White };
    // Pixels are row-major, so index 3 of a 3-wide buffer is (0, 1).
    const Image image = Image::FromPixels(3, 2, pixels);
    EXPECT_EQ(image.Pixel(0, 1), Rgb(10, 11, 12));
    EXPECT_EQ(image.ToPixels(), pixels);
    // The buffer has to hold exactly width x height pixels; six pixels for a 2 x 2 image give an
    // empty image.
    EXPECT_TRUE(Image::FromPixels(2, 2, pixels).IsEmpty());
    EXPECT_TRUE(Image::FromPixels(-1, -6, pixels).IsEmpty());

    Image copy = image;
    // Copies do not share pixels.
    copy.SetPixel(0, 0, Black);
    EXPECT_EQ(image.Pixel(0, 0), Rgb(1, 2, 3));
}
