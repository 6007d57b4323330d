/*
 * Checks a Dc's starting pen, brush, modes and origin, and that each Select or Set call returns
 * the value it replaces so the caller can restore it. It also checks that a Dc with no image, or
 * with an empty one, draws nothing.
 */
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DcSelect, ANewContextHasTheDefaultObjectsAndModes)
{
    Image image(2, 2);
    Dc dc(image);
    EXPECT_EQ(dc.GetPen(), (Pen { PenStyle::Solid, 1, Black }));
    EXPECT_EQ(dc.GetBrush(), (Brush { BrushStyle::Solid, White }));
    EXPECT_EQ(dc.GetRop2(), Rop2::CopyPen);
    EXPECT_EQ(dc.GetStretchBltMode(), StretchMode::BlackOnWhite);
    EXPECT_EQ(dc.GetTextAlign(), TextAlign::Left | TextAlign::Top);
    EXPECT_EQ(dc.GetViewportOrg(), (Point { 0, 0 }));
    // No clip rectangle is set, so the clip box is the whole 2 x 2 image.
    EXPECT_FALSE(dc.GetClipRect().has_value());
    EXPECT_EQ(dc.GetClipBox(), (Rect { 0, 0, 2, 2 }));
}

TEST(DcSelect, SelectingGivesThePreviousObjectForRestoring)
{
    Image first(2, 1);
    Image second(2, 1);
    Dc dc(first);
    const Pen red { PenStyle::Solid, 2, Rgb(255, 0, 0) };
    const Pen old = dc.SelectPen(red);
    EXPECT_EQ(dc.SelectPen(old), red);
    EXPECT_EQ(dc.SetTextColor(Rgb(1, 2, 3)), Black);
    EXPECT_EQ(dc.SetBkMode(BkMode::Transparent), BkMode::Opaque);

    // SelectImage returns the image it replaces. Later drawing goes to the new image while the old
    // one keeps its default white.
    EXPECT_EQ(dc.SelectImage(&second), &first);
    dc.SetPixel(1, 0, Black);
    EXPECT_EQ(second.Pixel(1, 0), Black);
    EXPECT_EQ(first.Pixel(1, 0), White);
    EXPECT_EQ(dc.GetTextColor(), Rgb(1, 2, 3)); // modes stay with the context
}

TEST(DcSelect, AContextWithoutAnImageDrawsNothing)
{
    // With no image, reads and writes give ClrInvalid, the drawing calls below have to simply
    // return, and the clip box is empty.
    Dc dc;
    EXPECT_EQ(dc.GetImage(), nullptr);
    EXPECT_EQ(dc.GetPixel(0, 0), ClrInvalid);
    EXPECT_EQ(dc.SetPixel(0, 0, Black), ClrInvalid);
    dc.Rectangle(0, 0, 5, 5);
    dc.Ellipse(0, 0, 5, 5);
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);
    dc.FillRect({ 0, 0, 5, 5 }, Brush {});
    dc.TextOut(0, 0, "x");
    EXPECT_EQ(dc.GetClipBox(), Rect {});
    Image empty;
    // A default-constructed Image is empty, so drawing into it leaves nothing readable.
    dc.SelectImage(&empty);
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(dc.GetPixel(0, 0), ClrInvalid);
}
