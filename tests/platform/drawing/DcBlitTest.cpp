/*
 * Exercises the device context's block transfer: raster operations on single pixels, clipping
 * against the source's edges and the clip rectangle, the source context's window origin,
 * overlapping copies within one image, and contexts with nothing selected.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_art::ArtOf;
using testing_art::ImageFromArt;
using Rows = std::vector<std::string>;

// The expected colours are the bitwise results per channel. For example, red under AND is 0x3C &
// 0x0F = 0x0C, under OR 0x3F, under XOR 0x33, and NOT-source gives 0xFF - 0x0F = 0xF0.
TEST(DcBlit, RasterOpsCombineSourceAndDestination)
{
    const Colour d = Rgb(0x3C, 0x5A, 0xF0);
    const Colour s = Rgb(0x0F, 0xF0, 0xAA);
    struct Case {
        RasterOp op;
        Colour expected;
    };
    const Case cases[] {
        { RasterOp::SrcCopy, s },
        { RasterOp::SrcAnd, Rgb(0x0C, 0x50, 0xA0) },
        { RasterOp::SrcPaint, Rgb(0x3F, 0xFA, 0xFA) },
        { RasterOp::SrcInvert, Rgb(0x33, 0xAA, 0x5A) },
        { RasterOp::NotSrcCopy, Rgb(0xF0, 0x0F, 0x55) },
    };
    Image source(1, 1, s);
    Dc src(source);
    for (const Case& c : cases) {
        Image image(1, 1, d);
        Dc dc(image);
        dc.BitBlt(0, 0, 1, 1, src, 0, 0, c.op);
        EXPECT_EQ(image.Pixel(0, 0), c.expected) << static_cast<int>(c.op);
    }
}

TEST(DcBlit, CopiesOnlyWhereSourceAndClipAllow)
{
    const Image source = ImageFromArt({ "rgb", "gbr", "brg" });
    Image image(4, 4);
    Dc dc(image);
    // Destination (1,1) reads source (0,0), so only a 2 by 2 block lands. Column 3 is past the
    // 3-wide transfer.
    dc.BitBlt(0, 0, 3, 3, source, -1, -1, RasterOp::SrcCopy); // the top row and left column have no source
    EXPECT_EQ(ArtOf(image), (Rows { "....", ".rg.", ".gb.", "...." }));

    Image clipped(4, 4);
    Dc dc2(clipped);
    dc2.SetClipRect(Rect { 1, 1, 4, 4 });
    dc2.BitBlt(0, 0, 3, 3, source, 0, 0, RasterOp::SrcCopy);
    // Zero and negative extents must draw nothing, or the inverting copy would change the clipped
    // pixels.
    for (auto [w, h] : { std::pair { 0, 3 }, { 3, 0 }, { -3, 3 }, { 3, -3 } })
        dc2.BitBlt(0, 0, w, h, source, 0, 0, RasterOp::NotSrcCopy);
    EXPECT_EQ(ArtOf(clipped), (Rows { "....", ".br.", ".rg.", "...." }));
}

TEST(DcBlit, SourceContextOriginsAndOverlappingCopies)
{
    Image sourceImage = ImageFromArt({ "rgby" });
    Dc src(sourceImage);
    src.SetWindowOrg({ 10, 0 }); // logical 11 is device 1
    Image image(3, 1);
    Dc dc(image);
    dc.BitBlt(0, 0, 3, 1, src, 11, 0, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(image), (Rows { "gby" }));

    // A blit within one image reads the source as it was before the blit.
    Image scroll = ImageFromArt({ "rgby." });
    Dc self(scroll);
    // Copying pixel by pixel from the left would repeat r along the whole row.
    self.BitBlt(1, 0, 4, 1, self, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(scroll), (Rows { "rrgby" }));

    // A context with no image is neither read nor written, and the destination stays as before.
    Dc nothingSelected;
    dc.BitBlt(0, 0, 3, 1, nothingSelected, 0, 0, RasterOp::SrcCopy);
    nothingSelected.BitBlt(0, 0, 3, 1, dc, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(image), (Rows { "gby" }));
}
