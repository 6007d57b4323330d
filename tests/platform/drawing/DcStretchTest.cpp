/*
 * Checks StretchBlt: how destination pixels sample the source, and how BlackOnWhite mode ANDs
 * together the source pixels dropped when shrinking. It also checks that the raster op applies
 * after stretching and that source areas outside the image leave the destination alone. StretchRow
 * stretches one row of Digits greys into a fresh row and reads it back as digits.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_art::ArtOf;
using testing_art::ImageFromArt;
using testing_art::Palette;
using Rows = std::vector<std::string>;

namespace {

// Grey levels '0'..'9' make the sampled source column readable.
const Palette& Digits()
{
    // Digit i maps to grey i * 20, so '9' is grey 180, not white.
    static const Palette palette = [] {
        Palette p;
        for (int i = 0; i < 10; ++i)
            p['0' + i] = Rgb(i * 20, i * 20, i * 20);
        return p;
    }();
    return palette;
}

std::string StretchRow(const std::string& row, int width, StretchMode mode)
{
    const Image source = ImageFromArt({ row }, Digits());
    // Starts black, which reads back as '0'.
    Image image(width, 1, Rgb(0, 0, 0));
    Dc dc(image);
    dc.SetStretchBltMode(mode);
    dc.StretchBlt(0, 0, width, 1, source, 0, 0, source.Width(), 1, RasterOp::SrcCopy);
    return ArtOf(image, Digits())[0];
}

} // namespace

TEST(DcStretch, SamplesAtPixelCentres)
{
    struct Case {
        std::string source;
        int width;
        std::string expected;
    };
    // The expected rows follow sampling source column floor((x + 0.5) * sourceWidth / destWidth).
    // For "012" stretched to 7, x = 2 gives 2.5 * 3 / 7 = 1.07, so column 1.
    const Case cases[] {
        { "012", 7, "0011122" },
        { "01234", 8, "00122344" },
        { "0123456", 3, "135" },
        { "0123", 2, "13" },
        { "0123456789", 4, "1368" },
        { "0123", 4, "0123" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StretchRow(c.source, c.width, StretchMode::ColorOnColor), c.expected)
            << c.source << " -> " << c.width;
}

TEST(DcStretch, BlackOnWhiteAndsTheDroppedPixelsWhenShrinking)
{
    // 4 -> 2 takes pairs {0,1} {2,3}; 7 -> 3 takes {0,1} {2,3,4} {5,6}. Black (0) survives ANDing.
    EXPECT_EQ(StretchRow("0999", 2, StretchMode::BlackOnWhite), "09");
    // Sampling picks columns 1 and 3, both 9, so the black in column 0 is lost.
    EXPECT_EQ(StretchRow("0999", 2, StretchMode::ColorOnColor), "99");
    EXPECT_EQ(StretchRow("9990999", 3, StretchMode::BlackOnWhite), "909");
    EXPECT_EQ(StretchRow("9909999", 3, StretchMode::BlackOnWhite), "909");
    EXPECT_EQ(StretchRow("9999909", 3, StretchMode::BlackOnWhite), "990");
    EXPECT_EQ(StretchRow("9990999", 3, StretchMode::ColorOnColor), "909");
    // Sampling picks columns 1, 3 and 5 and misses the black in column 2, which BlackOnWhite
    // keeps.
    EXPECT_EQ(StretchRow("9909999", 3, StretchMode::ColorOnColor), "999");
    // Enlarging is the same in both modes.
    EXPECT_EQ(StretchRow("012", 7, StretchMode::BlackOnWhite), "0011122");

    // In two dimensions: r & g & b & white is black; the mode is the context's default.
    const Image source = ImageFromArt({ "rg..", "b...", "....", "...y" });
    Image image(2, 2, Rgb(1, 2, 3));
    Dc dc(image);
    EXPECT_EQ(dc.GetStretchBltMode(), StretchMode::BlackOnWhite);
    dc.StretchBlt(0, 0, 2, 2, source, 0, 0, 4, 4, RasterOp::SrcCopy);
    // The top-left 2 x 2 block ANDs red, green, blue and white to black. The bottom-right block
    // ANDs yellow with white and stays yellow.
    EXPECT_EQ(ArtOf(image), (Rows { "#.", ".y" }));
}

TEST(DcStretch, RasterOpAppliesAfterStretchingAndPartsOutsideAreLeft)
{
    const Image source = ImageFromArt({ "r#", "#r" });
    Image image(5, 4, Rgb(0, 0, 255));
    Dc dc(image);
    dc.SetStretchBltMode(StretchMode::ColorOnColor);
    // Each source pixel covers a 2 x 2 block starting at column 1. SrcPaint ORs it with blue,
    // giving magenta under red and blue under black, and column 0 is not touched.
    dc.StretchBlt(1, 0, 4, 4, source, 0, 0, 2, 2, RasterOp::SrcPaint);
    EXPECT_EQ(ArtOf(image, { { 'b', Rgb(0, 0, 255) }, { 'm', Rgb(255, 0, 255) } }),
        (Rows { "bmmbb", "bmmbb", "bbbmm", "bbbmm" }));

    // A source rectangle reaching past the picture leaves those destination pixels alone.
    Image partial(4, 1);
    Dc dc2(partial);
    dc2.SetStretchBltMode(StretchMode::ColorOnColor);
    // Source columns 1..2 on a 2-wide image: destination columns 0 and 1 come from column 1 ('#'),
    // while columns 2 and 3 map to the absent column 2 and keep their white.
    dc2.StretchBlt(0, 0, 4, 1, source, 1, 0, 2, 1, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(partial), (Rows { "##.." }));
}
