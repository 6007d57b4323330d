// The drawn pictures: every name draws at its native size, and the places that the scene's
// painters draw on top of a picture line up with it.
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/render/PicturePainters.h"
#include "platform/drawing/PictureRegistry.h"

#include <gtest/gtest.h>

#include <memory>

using morvane::render::BitmapCatalogue;
using morvane::render::PictureSpec;
using platform::Colour;
using platform::Image;
using platform::Rgb;
using platform::White;

namespace {

const BitmapCatalogue& Catalogue()
{
    static const BitmapCatalogue catalogue;
    return catalogue;
}

Image Draw(const char* name)
{
    const PictureSpec* spec = Catalogue().Find(name);
    if (!spec)
        return {};
    Image image(spec->width, spec->height);
    platform::Dc dc(image);
    morvane::render::PaintPicture(dc, *spec);
    return image;
}

TEST(CataloguePictures, EveryNameRegistersAndDrawsAtItsNativeSize)
{
    // Registered in batches and dropped, so the large pictures do not all stay in memory.
    constexpr int batch = 100;
    for (int from = 0; from < Catalogue().Size(); from += batch) {
        platform::PictureRegistry registry;
        ASSERT_TRUE(Catalogue().RegisterPictures(registry));
        for (int i = from; i < std::min(from + batch, Catalogue().Size()); ++i) {
            const PictureSpec& spec = Catalogue().Row(i);
            const Image* image = registry.Find(spec.name);
            ASSERT_NE(image, nullptr) << spec.name;
            EXPECT_EQ(image->Width(), spec.width) << spec.name;
            EXPECT_EQ(image->Height(), spec.height) << spec.name;
            long long drawn = 0;
            for (std::uint32_t w : image->Words())
                drawn += Image::FromWord(w) != White;
            // Only the white background tile is see-through as a whole.
            if (spec.name == "FONDO_2")
                EXPECT_EQ(drawn, 0);
            else
                EXPECT_GT(drawn, 0) << spec.name << " draws nothing";
        }
    }
}

TEST(CataloguePictures, BackgroundTilesHoldThePaletteColours)
{
    const Colour expected[16] = { Rgb(1, 2, 0), Rgb(255, 255, 255), Rgb(128, 128, 128), Rgb(192, 192, 192),
        Rgb(128, 0, 0), Rgb(252, 0, 0), Rgb(128, 128, 0), Rgb(255, 255, 0), Rgb(0, 128, 0), Rgb(0, 255, 0),
        Rgb(0, 128, 128), Rgb(0, 255, 255), Rgb(0, 0, 128), Rgb(0, 0, 255), Rgb(128, 0, 128),
        Rgb(255, 0, 255) };
    for (int n = 1; n <= 16; ++n) {
        const Image tile = Draw(("FONDO_" + std::to_string(n)).c_str());
        for (std::uint32_t w : tile.Words())
            ASSERT_EQ(Image::FromWord(w), expected[n - 1]) << "FONDO_" << n;
    }
}

// The mirrored and turned directions are the same drawing as the right-facing one.
TEST(CataloguePictures, DirectionsAreMirrorsAndQuarterTurnsOfOneDrawing)
{
    const struct {
        const char* right;
        const char* left;
        const char* up;
        const char* down;
    } sets[] = { { "FC_DER", "FC_IZQ", "FC_ARR", "FC_ABA" },
        { "BARRE_E_DER_ACT", "BARRE_E_IZQ_ACT", "BARRE_E_ARR_ACT", "BARRE_E_ABA_ACT" },
        { "CIL_C_DER_5", "CIL_C_IZQ_5", "CIL_C_ARR_5", "CIL_C_ABA_5" } };
    for (const auto& s : sets) {
        const Image r = Draw(s.right);
        const Image l = Draw(s.left);
        const Image u = Draw(s.up);
        const Image d = Draw(s.down);
        ASSERT_EQ(u.Width(), r.Height());
        ASSERT_EQ(d.Height(), r.Width());
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x) {
                ASSERT_EQ(l.Pixel(r.Width() - 1 - x, y), r.Pixel(x, y)) << s.left;
                ASSERT_EQ(u.Pixel(y, r.Width() - 1 - x), r.Pixel(x, y)) << s.up;
                ASSERT_EQ(d.Pixel(r.Height() - 1 - y, x), r.Pixel(x, y)) << s.down;
            }
    }
}

TEST(CataloguePictures, SecondTankWindowIsSeeThroughWhereTheMaterialIsDrawn)
{
    const Image tank = Draw("Deposito_2");
    const int w = tank.Width();
    const int h = tank.Height();
    const int y1 = h - static_cast<int>(h / 3.6);
    for (int y = h / 15; y < y1; ++y)
        for (int x = w / 6; x < w - w / 6; ++x)
            ASSERT_EQ(tank.Pixel(x, y), White) << x << "," << y;
    EXPECT_NE(tank.Pixel(w / 6 - 2, h / 2), White);
    EXPECT_NE(tank.Pixel(w / 2, y1 + 2), White);
}

TEST(CataloguePictures, ValvePassagesLieWherePipesJoinThem)
{
    // Horizontal: the 10-pixel row ending 10 above the lower edge; vertical: the column ending
    // 10 left of the right edge.
    const Image hor = Draw("VAL_HOR_ACT");
    for (int y = 20; y < 30; ++y) {
        EXPECT_NE(hor.Pixel(0, y), White) << y;
        EXPECT_NE(hor.Pixel(30, y), White) << y;
    }
    EXPECT_EQ(hor.Pixel(0, 18), White);
    EXPECT_EQ(hor.Pixel(0, 31), White);
    const Image ver = Draw("VAL_VER_ACT");
    for (int x = 20; x < 30; ++x) {
        EXPECT_NE(ver.Pixel(x, 0), White) << x;
        EXPECT_NE(ver.Pixel(x, 30), White) << x;
    }
    EXPECT_EQ(ver.Pixel(18, 30), White);
    EXPECT_EQ(ver.Pixel(31, 30), White);
}

TEST(CataloguePictures, PipeCornerLegsReachTheirEdgeHalves)
{
    // Per corner: a point on each leg's edge half, and the two points of the free halves.
    const struct {
        const char* name;
        int legA[2], legB[2], freeA[2], freeB[2];
    } corners[] = {
        { "CODO_1_ON", { 5, 0 }, { 19, 15 }, { 15, 0 }, { 19, 5 } },
        { "CODO_2_OFF", { 15, 0 }, { 0, 15 }, { 5, 0 }, { 0, 5 } },
        { "CODO_3_ON", { 0, 5 }, { 15, 19 }, { 0, 15 }, { 5, 19 } },
        { "CODO_4_OFF", { 19, 5 }, { 5, 19 }, { 19, 15 }, { 15, 19 } },
    };
    for (const auto& c : corners) {
        const Image img = Draw(c.name);
        EXPECT_NE(img.Pixel(c.legA[0], c.legA[1]), White) << c.name;
        EXPECT_NE(img.Pixel(c.legB[0], c.legB[1]), White) << c.name;
        EXPECT_EQ(img.Pixel(c.freeA[0], c.freeA[1]), White) << c.name;
        EXPECT_EQ(img.Pixel(c.freeB[0], c.freeB[1]), White) << c.name;
    }
    // A full pipe carries liquid, an empty one does not.
    EXPECT_NE(Draw("TUBO_HOR_ON").Pixel(5, 5), Draw("TUBO_HOR_OFF").Pixel(5, 5));
}

TEST(CataloguePictures, BarTroughsAreEmptyWhereTheFillingStands)
{
    const Image bar = Draw("BARRA");
    const int w = bar.Width();
    const int h = bar.Height();
    for (int y = h / 16; y < h - h / 16; ++y)
        for (int x = w / 7; x < w / 2; ++x)
            ASSERT_EQ(bar.Pixel(x, y), White) << x << "," << y;
    const Image hor = Draw("BARRA_HOR");
    for (int x = hor.Width() / 16; x < hor.Width() - hor.Width() / 16; ++x)
        ASSERT_EQ(hor.Pixel(x, hor.Height() * 2 / 3), White) << x;
}

int RodLength(const Image& frame)
{
    int length = 0;
    while (length < frame.Width() && frame.Pixel(length, frame.Height() / 2) != White)
        ++length;
    return length;
}

TEST(CataloguePictures, RodFramesGoOutFromRodInToRodOut)
{
    int previous = 0;
    for (const char* name : { "CIL_C_DER_1", "CIL_C_DER_5", "CIL_C_DER_9", "CIL_C_DER_A", "CIL_C_DER_B" }) {
        const int length = RodLength(Draw(name));
        EXPECT_GT(length, previous) << name;
        previous = length;
    }
    EXPECT_GE(previous, 95); // rod fully out across the frame
}

TEST(CataloguePictures, FramesOfASeriesDiffer)
{
    const char* series[][2] = { { "CINTA_1_ON_1", "CINTA_1_ON_2" }, { "GIRO_DER_1", "GIRO_DER_9" },
        { "ASCENSOR_1_00_0", "ASCENSOR_1_00_8" }, { "ASCENSOR_1_01", "ASCENSOR_2_01" },
        { "PERSIANA_0", "PERSIANA_G" }, { "DEP_LIQ_0", "DEP_LIQ_B" }, { "MOTOR_DER_1", "MOTOR_DER_2" },
        { "PUL_R_ROJO", "PUL_R_ROJO_ACT" }, { "DISPLAY_1", "DISPLAY_7" }, { "SELECTOR_4_1", "SELECTOR_4_4" },
        { "OBJ_BOTELLA_2", "OBJ_BOTELLA_6" } };
    for (const auto& pair : series)
        EXPECT_NE(Draw(pair[0]), Draw(pair[1])) << pair[0] << " / " << pair[1];
}

TEST(CataloguePictures, BeltMotionFramesAreMarksOnWhite)
{
    // The motion frames are laid over any of the three belt views, so they must leave most of the
    // picture see-through.
    const Image frame = Draw("CINTA_2_ON_4");
    long long white = 0;
    for (std::uint32_t w : frame.Words())
        white += Image::FromWord(w) == White;
    EXPECT_GT(white, static_cast<long long>(frame.Words().size()) * 8 / 10);
}

} // namespace
