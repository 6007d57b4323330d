/*
 * Checks StretchBltWhiteTransparent, which copies source pixels to the destination except those
 * that are exactly white. It also checks that this whiteness test comes after the context's
 * stretch mode has combined or sampled the source.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_art::ArtOf;
using testing_art::ImageFromArt;
using Rows = std::vector<std::string>;

TEST(DcTransparentBlit, OnlyExactWhiteLeavesTheDestination)
{
    Image source = ImageFromArt({ ".r", "#." });
    // Off white by one in blue, so this pixel is copied.
    source.SetPixel(1, 1, Rgb(255, 255, 254));
    Image image(2, 2, Rgb(0, 0, 255));
    Dc dc(image);
    dc.StretchBltWhiteTransparent(0, 0, 2, 2, source, 0, 0, 2, 2);
    EXPECT_EQ(image.Pixel(0, 0), Rgb(0, 0, 255));
    EXPECT_EQ(image.Pixel(1, 0), Rgb(255, 0, 0));
    EXPECT_EQ(image.Pixel(0, 1), Black);
    EXPECT_EQ(image.Pixel(1, 1), Rgb(255, 255, 254));
}

TEST(DcTransparentBlit, WhiteIsJudgedAfterStretching)
{
    const Image source = ImageFromArt({ "#.", ".." });
    // Shrunk 2 -> 1: ANDing keeps the black, sampling picks a white pixel.
    for (auto [mode, expected] :
        { std::pair { StretchMode::BlackOnWhite, Black }, { StretchMode::ColorOnColor, Rgb(0, 0, 255) } }) {
        // BlackOnWhite ANDs the black with three whites, and the black result is copied.
        // ColorOnColor samples source (1, 1), which is white, so the blue stays.
        Image image(1, 1, Rgb(0, 0, 255));
        Dc dc(image);
        dc.SetStretchBltMode(mode);
        dc.StretchBltWhiteTransparent(0, 0, 1, 1, source, 0, 0, 2, 2);
        EXPECT_EQ(image.Pixel(0, 0), expected) << static_cast<int>(mode);
    }

    Image image(4, 2, Rgb(0, 0, 255));
    Dc dc(image);
    Image sourceImage = source;
    Dc src(sourceImage);
    // The overload taking a Dc reads from that context's image. Each source pixel doubles in width
    // and height, so black fills columns 0..1 and white leaves columns 2..3 blue.
    dc.StretchBltWhiteTransparent(0, 0, 4, 2, src, 0, 0, 2, 1);
    EXPECT_EQ(ArtOf(image), (Rows { "##bb", "##bb" }));
}
