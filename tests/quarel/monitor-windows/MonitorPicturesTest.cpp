// The pictures drawn by code: the glyph strip's layout, the panel's display window, the keys and
// the markers under their names.
#include "quarel/monitor/MonitorPictures.h"
#include "platform/drawing/PictureRegistry.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace quarel::monitor;

namespace {

// How many pixels of row y of a strip cell are ink.
int InkIn(const Image& strip, int cell, int y)
{
    int n = 0;
    for (int x = cell * 10; x < cell * 10 + 10; ++x)
        n += strip.Pixel(x, y) == GlyphInk;
    return n;
}

} // namespace

TEST(MonitorPictures, TheGlyphStripHoldsItsCellsWhereThePainterTakesThem)
{
    const Image strip = DrawTd200GlyphStrip();
    ASSERT_EQ(strip.Width(), 1490);
    ASSERT_EQ(strip.Height(), 16);
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(InkIn(strip, 0, y), 0); // the blank
    EXPECT_GT(InkIn(strip, 'A' - 32, 6), 0);
    // The second set's bars, left-aligned and full height, then the full block.
    for (int k = 0; k < 4; ++k) {
        for (int y : { 0, 15 }) {
            EXPECT_EQ(InkIn(strip, 136 + k, y), 2 * (k + 1));
            EXPECT_EQ(InkIn(strip, 142 + k, y), 2 * (k + 1));
        }
        EXPECT_EQ(strip.Pixel((136 + k) * 10, 8), GlyphInk);
    }
    EXPECT_EQ(InkIn(strip, 146, 7), 10);
    // The marks are light arrows on a block: mostly ink, not all.
    EXPECT_LT(InkIn(strip, 147, 2), 10);
    EXPECT_LT(InkIn(strip, 148, 10), 10);
    EXPECT_EQ(InkIn(strip, 148, 15), 10);
}

TEST(MonitorPictures, ThePanelAndTheNamedPictures)
{
    const Image panel = DrawTd200Panel();
    EXPECT_EQ(panel.Width(), 365);
    EXPECT_EQ(panel.Height(), 175);
    EXPECT_EQ(panel.Pixel(41, 28), DisplayWindowColour);
    EXPECT_EQ(panel.Pixel(273, 73), DisplayWindowColour);
    EXPECT_NE(panel.Pixel(40, 28), DisplayWindowColour);
    EXPECT_NE(panel.Pixel(274, 73), DisplayWindowColour);

    PictureRegistry pictures;
    ASSERT_TRUE(pictures.Register("F1U", 1, 1, [](Dc&, int, int) {})); // taken names stay
    RegisterMonitorPictures(pictures);
    EXPECT_EQ(pictures.SizeOf("F1U")->cx, 1);
    for (const char* name : { "F2U", "F2D", "SHIFTU", "ESCD", "ARRIBAU", "ABAJOD", "ENTERU", "ENTERD" }) {
        ASSERT_TRUE(pictures.Contains(name)) << name;
        EXPECT_EQ(pictures.Find(name)->Width(), 33) << name;
    }
    EXPECT_NE(*pictures.Find("ENTERU"), *pictures.Find("ENTERD"));
    const Image* padlock = pictures.Find(PadlockPicture);
    ASSERT_NE(padlock, nullptr);
    EXPECT_EQ(padlock->Width(), 12);
    EXPECT_EQ(padlock->Height(), 10);
    EXPECT_EQ(padlock->Pixel(4, 4), Rgb(250, 210, 0));
    EXPECT_EQ(pictures.Find(BlankMarkerPicture)->Pixel(4, 4), White);
    EXPECT_EQ(*pictures.Find(Td200GlyphPicture), DrawTd200GlyphStrip());
}
