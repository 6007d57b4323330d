/*
 * Checks text output through Dc. It covers the default fixed 8 x 16 cell font and its metrics, and
 * where TextOut places the cell for each alignment. It also shows that transparent mode changes
 * only glyph pixels and that origins and the clip apply to text. Further cases check how requested
 * faces map to installed families and that SelectFont returns the previous font. Touched finds the
 * box of changed pixels on a white image, so placement can be compared as a Rect.
 */
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Colour Green = Rgb(0, 255, 0);

// The bounding box of every pixel that is no longer white.
Rect Touched(const Image& image)
{
    // Starts inverted, so the first non-white pixel sets all four edges; right and bottom end one
    // past the last touched pixel.
    Rect box { image.Width(), image.Height(), 0, 0 };
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) != White)
                box = { std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                    std::max(box.bottom, y + 1) };
    return box;
}

} // namespace

TEST(DcText, TheDefaultFontIsTheSystemFontWithAnEightBySixteenCell)
{
    Image image(10, 10);
    Dc dc(image);
    EXPECT_TRUE(dc.GetFont().IsFixedCell());
    EXPECT_EQ(dc.GetTextExtent("AB"), (Size { 16, 16 }));
    EXPECT_EQ(dc.GetTextExtent("\xC3\x84g"), (Size { 16, 16 })); // "Äg": characters, not bytes
    // An empty string has no width but still has the cell height.
    EXPECT_EQ(dc.GetTextExtent(""), (Size { 0, 16 }));
    const TextMetrics m = dc.GetTextMetrics();
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.ascent, 13);
    EXPECT_EQ(m.aveCharWidth, 8);
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.GetBkColor(), White);
    EXPECT_EQ(dc.GetTextColor(), Black);
}

TEST(DcText, AlignmentPlacesTheCellAroundTheReferencePoint)
{
    struct Case {
        unsigned align;
        Point at;
        Rect cell;
    };
    // "Hi!" is 3 x 8 = 24 wide and 16 high. Center puts x 30 in the middle, so the cell starts at
    // 30 - 12 = 18. Baseline puts y 40 on the baseline with ascent 13, so the cell runs from 27 to
    // 43. Bottom ends the cell at y 40.
    const Case cases[] {
        { TextAlign::Left | TextAlign::Top, { 10, 20 }, { 10, 20, 34, 36 } },
        { TextAlign::Center | TextAlign::Top, { 30, 20 }, { 18, 20, 42, 36 } },
        { TextAlign::Right | TextAlign::Top, { 30, 20 }, { 6, 20, 30, 36 } },
        { TextAlign::Left | TextAlign::Baseline, { 10, 40 }, { 10, 27, 34, 43 } },
        { TextAlign::Center | TextAlign::Baseline, { 30, 40 }, { 18, 27, 42, 43 } },
        { TextAlign::Right | TextAlign::Bottom, { 30, 40 }, { 6, 24, 30, 40 } },
    };
    for (const Case& c : cases) {
        Image image(60, 60);
        Dc dc(image);
        // Opaque mode fills the whole cell with green, so Touched sees the full cell rather than
        // just the glyphs.
        dc.SetBkColor(Green);
        dc.SetTextAlign(c.align);
        dc.TextOut(c.at.x, c.at.y, "Hi!");
        EXPECT_EQ(Touched(image), c.cell) << c.align;
        bool sawInk = false;
        for (int y = c.cell.top; y < c.cell.bottom; ++y)
            for (int x = c.cell.left; x < c.cell.right; ++x) {
                const Colour p = image.Pixel(x, y);
                // Only the background and the black text colour appear; no blended pixels are
                // allowed.
                EXPECT_TRUE(p == Green || p == Black) << c.align << " at " << x << "," << y;
                sawInk = sawInk || p == Black;
            }
        EXPECT_TRUE(sawInk) << c.align;
    }
}

TEST(DcText, TransparentTextChangesOnlyGlyphPixelsToTheExactTextColour)
{
    Image image(40, 20);
    Dc dc(image);
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(200, 10, 20));
    dc.TextOut(2, 1, "Wg");
    const Rect box = Touched(image);
    EXPECT_FALSE(box.IsEmpty());
    // Glyphs stay inside the two 8 x 16 cells starting at (2, 1), which span x 2..18 and y 1..17.
    EXPECT_GE(box.left, 2);
    EXPECT_LE(box.right, 18);
    EXPECT_GE(box.top, 1);
    EXPECT_LE(box.bottom, 17);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_TRUE(image.Pixel(x, y) == White || image.Pixel(x, y) == Rgb(200, 10, 20)) << x << "," << y;
}

TEST(DcText, TheClipAndTheOriginApply)
{
    Image image(40, 20);
    Dc dc(image);
    dc.SetBkColor(Green);
    dc.SetWindowOrg({ 100, 0 });
    // The clip rectangle is in device units, so it stays at x 0..12 while the window origin shifts
    // the text by 100.
    dc.SetClipRect(Rect { 0, 0, 12, 20 });
    dc.TextOut(102, 2, "abc"); // device (2, 2), cell up to x 26 but clipped at 12
    EXPECT_EQ(Touched(image), (Rect { 2, 2, 12, 18 }));
}

TEST(DcText, FontsMapToInstalledMetricCompatibleFaces)
{
    struct Case {
        Font font;
        std::string family;
        bool fixedCell;
        int minHeight, maxHeight;
    };
    // Each requested face has to map to the given installed family with a height in range. Only
    // the two cases marked true have fixed cells, and the unknown face falls back to the same
    // family as the first case.
    const Case cases[] {
        { Font::FromPointSize(8, "MS Sans Serif"), "Liberation Sans", false, 12, 14 },
        { Font::Create(12, 0, false, "Arial"), "Liberation Sans", false, 11, 12 },
        { Font::Create(-13, FwBold, false, "Courier New"), "Liberation Mono", false, 13, 16 },
        { Font::Create(16, 0, true, "Times New Roman"), "Liberation Serif", false, 14, 16 },
        { Font::FromPointSize(8, "Courier"), "Liberation Mono", true, 13, 13 },
        { Font::Create(0, 0, false, "No Such Face"), "Liberation Sans", false, 14, 16 },
        { Font::FromPointSize(10, "System"), "DejaVu Sans Mono", true, 16, 16 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font.Face());
        EXPECT_EQ(c.font.Family(), c.family);
        EXPECT_EQ(c.font.IsFixedCell(), c.fixedCell);
        const TextMetrics m = c.font.Metrics();
        EXPECT_GE(m.height, c.minHeight);
        EXPECT_LE(m.height, c.maxHeight);
        // Height is ascent plus descent, and Extent's height matches it.
        EXPECT_EQ(m.height, m.ascent + m.descent);
        EXPECT_EQ(c.font.Extent("Mi").cy, m.height);
    }
    // The raster Courier keeps its 8 x 13 cell.
    EXPECT_EQ(Font::FromPointSize(8, "Courier").Extent("abc"), (Size { 24, 13 }));
}

TEST(DcText, SelectingAFontChangesTheExtentAndGivesTheOldOneBack)
{
    Image image(80, 30);
    Dc dc(image);
    const Font arial = Font::Create(12, 0, false, "Arial");
    const Font old = dc.SelectFont(arial);
    // The font replaced is the fixed-cell default.
    EXPECT_TRUE(old.IsFixedCell());
    const Size wide = dc.GetTextExtent("WWWW");
    const Size narrow = dc.GetTextExtent("iiii");
    // The selected font is proportional, so four wide letters measure more than four narrow ones.
    EXPECT_GT(wide.cx, narrow.cx);
    dc.SetTextAlign(TextAlign::Right | TextAlign::Top);
    dc.SetBkColor(Green);
    dc.TextOut(70, 5, "WWWW");
    // Right alignment ends the text at x 70, so the box starts wide.cx to its left.
    EXPECT_EQ(Touched(image), (Rect { 70 - wide.cx, 5, 70, 5 + wide.cy }));
    dc.SelectFont(old);
    // With the old font back, four characters measure 4 x 8 = 32 by 16.
    EXPECT_EQ(dc.GetTextExtent("WWWW"), (Size { 32, 16 }));
}
