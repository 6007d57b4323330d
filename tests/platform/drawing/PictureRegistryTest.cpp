/*
 * Checks PictureRegistry. Register stores a name, a size and a painter. The first Find creates an
 * image of that size, runs the painter on a Dc over it and keeps the result, so later Finds return
 * the same image without painting again. Contains, SizeOf and Names answer from the registration
 * alone, lookups match names exactly, and invalid registrations are refused.
 */
#include "platform/drawing/PictureRegistry.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(PictureRegistry, DrawsAPictureOnceAndKeepsIt)
{
    PictureRegistry registry;
    int drawings = 0;
    ASSERT_TRUE(registry.Register("LAMP_ON", 4, 3, [&](Dc& dc, int w, int h) {
        ++drawings;
        dc.FillRect({ 0, 0, w, h }, Brush::SolidBrush(Rgb(255, 0, 0)));
        dc.SetPixel(0, 0, Black);
    }));
    EXPECT_TRUE(registry.Contains("LAMP_ON"));
    EXPECT_EQ(registry.SizeOf("LAMP_ON"), (Size { 4, 3 }));
    // Registering, Contains and SizeOf do not run the painter.
    EXPECT_EQ(drawings, 0);

    const Image* first = registry.Find("LAMP_ON");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 4);
    EXPECT_EQ(first->Height(), 3);
    EXPECT_EQ(first->Pixel(0, 0), Black);
    EXPECT_EQ(first->Pixel(3, 2), Rgb(255, 0, 0));
    // The same pointer comes back and the painter has run only once.
    EXPECT_EQ(registry.Find("LAMP_ON"), first);
    EXPECT_EQ(drawings, 1);
}

TEST(PictureRegistry, UnknownNamesGiveNothing)
{
    PictureRegistry registry;
    registry.Register("A", 1, 1, [](Dc&, int, int) {});
    EXPECT_EQ(registry.Find("B"), nullptr);
    EXPECT_EQ(registry.Find(""), nullptr);
    // Lookup is case-sensitive.
    EXPECT_EQ(registry.Find("a"), nullptr);
    EXPECT_FALSE(registry.SizeOf("B").has_value());
    EXPECT_FALSE(registry.Contains("B"));
}

TEST(PictureRegistry, RefusesBadRegistrations)
{
    PictureRegistry registry;
    auto painter = [](Dc&, int, int) {};
    EXPECT_TRUE(registry.Register("A", 2, 2, painter));
    // A taken name is refused, and the first registration keeps its 2 x 2 size.
    EXPECT_FALSE(registry.Register("A", 3, 3, painter)); // taken: the first stays
    EXPECT_FALSE(registry.Register("", 2, 2, painter));
    EXPECT_FALSE(registry.Register("Z", 0, 2, painter));
    EXPECT_FALSE(registry.Register("Z", 2, -1, painter));
    EXPECT_FALSE(registry.Register("Z", Image::MaxSide + 1, 1, painter));
    // An empty name, a non-positive or oversized side, or a null painter is refused.
    EXPECT_FALSE(registry.Register("Z", 2, 2, nullptr));
    EXPECT_EQ(registry.SizeOf("A"), (Size { 2, 2 }));
    EXPECT_EQ(registry.Names(), (std::vector<std::string> { "A" }));
}
