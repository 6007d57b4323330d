/*
 * Checks how Dc converts pixels when a blit crosses between colour and monochrome images, how pens
 * and brushes land on a monochrome image, and that the mask-based transparent blit gives the same
 * pixels as StretchBltWhiteTransparent. Pictures come from PixelArt rows, and Mono turns such rows
 * into a monochrome Image so that the expected pixels stay readable.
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
constexpr Colour Green = Rgb(0, 255, 0);
constexpr Colour Blue = Rgb(0, 0, 255);

// Builds the art in colour first, then copies each pixel into a monochrome image of the same size.
// Art drawn with only '.' and '#' comes through unchanged because the monochrome image stores the
// nearer of black and white.
Image Mono(const Rows& art)
{
    const Image colour = ImageFromArt(art);
    Image mono = Image::Monochrome(colour.Width(), colour.Height());
    for (int y = 0; y < colour.Height(); ++y)
        for (int x = 0; x < colour.Width(); ++x)
            mono.SetPixel(x, y, colour.Pixel(x, y));
    return mono;
}
} // namespace

TEST(DcMonochrome, ColourToMonoMakesTheSourceBackgroundWhite)
{
    // Colour to mono: pixels equal to the source's background colour become white and all others
    // black. With a red background, "r.b" gives ".##": the white '.' turns black because it is not
    // the background.
    Image colour = ImageFromArt({ "r.b", "rr." });
    Dc src(colour);
    src.SetBkColor(Red);
    // Starts black, so each white pixel in the result was written by the blit.
    Image mask = Image::Monochrome(3, 2, false);
    Dc dc(mask);
    dc.SetBkColor(Blue); // the destination's colours play no part
    dc.SetTextColor(Green);
    dc.BitBlt(0, 0, 3, 2, src, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(mask), (Rows { ".##", "..#" }));
    EXPECT_TRUE(mask.IsMonochrome());
}

TEST(DcMonochrome, MonoToColourUsesTheDestinationBackgroundAndTextColours)
{
    // Mono to colour: black bits take the destination's text colour and white bits its background
    // colour, so "#.#" becomes blue, green, blue.
    const Image mono = Mono({ "#.#", ".#." });
    Image colour(3, 2);
    Dc dc(colour);
    dc.SetBkColor(Green);
    dc.SetTextColor(Blue);
    dc.BitBlt(0, 0, 3, 2, mono, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(colour), (Rows { "bgb", "gbg" }));

    // Mono to mono copies the bits whatever the colours.
    Image other = Image::Monochrome(3, 2);
    Dc dc2(other);
    dc2.SetBkColor(Red);
    dc2.BitBlt(0, 0, 3, 2, mono, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(other, mono);
}

TEST(DcMonochrome, PensAndBrushesOnAMonoImageTakeTheNearerOfBlackAndWhite)
{
    // The image starts black. The yellow FillRect leaves it all white. The grey-200 pen then draws
    // white and the red brush fills black, so only the two interior pixels of the 4 x 3 rectangle
    // end black.
    Image mono = Image::Monochrome(4, 3, false);
    Dc dc(mono);
    dc.SelectPen({ PenStyle::Solid, 1, Rgb(200, 200, 200) });
    dc.SelectBrush(Brush::SolidBrush(Red));
    dc.FillRect({ 0, 0, 4, 3 }, Brush::SolidBrush(Rgb(255, 255, 0)));
    dc.Rectangle(0, 0, 4, 3);
    EXPECT_EQ(ArtOf(mono), (Rows { "....", ".##.", "...." }));
    // SetPixel reports the colour actually stored, here grey 90 taken to black.
    EXPECT_EQ(dc.SetPixel(0, 0, Rgb(90, 90, 90)), Black);
}

// The classic transparent blit built from a mono mask gives the same pixels as the one-pass
// white-transparent blit.
TEST(DcMonochrome, MaskSequenceMatchesTheWhiteTransparentBlit)
{
    const Image sprite = ImageFromArt({ "..r..", ".rgr.", "rg#gr", ".rgr.", "..r.." });
    const Image target = ImageFromArt({ "bbbbb", "byyyb", "by-yb", "byyyb", "bbbbb" });

    Image spriteImage = sprite;
    Dc spriteDc(spriteImage);
    // With a white background in the sprite's context, the copy below sets mask bits where the
    // sprite is white.
    spriteDc.SetBkColor(White);
    Image mask = Image::Monochrome(5, 5);
    Dc maskDc(mask);
    maskDc.BitBlt(0, 0, 5, 5, spriteDc, 0, 0, RasterOp::SrcCopy); // white -> 1
    Image result = target;
    Dc resultDc(result); // white background, black text
    resultDc.BitBlt(0, 0, 5, 5, maskDc, 0, 0, RasterOp::SrcAnd); // keeps the target under white
    // Source and destination are the same context, so this inverts the mask in place; set bits now
    // mark the sprite's non-white pixels.
    maskDc.BitBlt(0, 0, 5, 5, maskDc, 0, 0, RasterOp::NotSrcCopy);
    spriteDc.BitBlt(0, 0, 5, 5, maskDc, 0, 0, RasterOp::SrcAnd); // blackens the sprite's white
    // ORing fills the blackened hole in the target with the sprite, whose white parts are now
    // black and leave the target as it is.
    resultDc.BitBlt(0, 0, 5, 5, spriteDc, 0, 0, RasterOp::SrcPaint);

    Image direct = target;
    Dc directDc(direct);
    directDc.StretchBltWhiteTransparent(0, 0, 5, 5, sprite, 0, 0, 5, 5);
    EXPECT_EQ(result, direct);
    EXPECT_EQ(ArtOf(direct), (Rows { "bbrbb", "brgrb", "rg#gr", "brgrb", "bbrbb" }));
}
