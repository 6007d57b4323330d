// Selection and the two blits, on small pictures registered under catalogue names.
#include "morvane/render/BitmapBlitter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using morvane::render::BitmapBlitter;
using morvane::render::BitmapCatalogue;
using morvane::render::ShrinkRule;
using platform::Colour;
using platform::Dc;
using platform::Image;
using platform::Rgb;
using platform::White;

namespace {

constexpr Colour R = Rgb(255, 0, 0);
constexpr Colour G = Rgb(0, 255, 0);
constexpr Colour B = Rgb(0, 0, 255);
constexpr Colour W = White;
constexpr Colour Grey = Rgb(100, 100, 100);
constexpr Colour NearWhite = Rgb(254, 255, 255);

class Blits : public ::testing::Test {
protected:
    // Pictures of our own under names of the table; every blit goes through the catalogue.
    void Picture(const std::string& name, int width, std::vector<Colour> pixels)
    {
        const int height = static_cast<int>(pixels.size()) / width;
        ASSERT_TRUE(registry.Register(name, width, height, [width, pixels](Dc& dc, int, int) {
            for (std::size_t i = 0; i < pixels.size(); ++i)
                dc.SetPixel(static_cast<int>(i) % width, static_cast<int>(i) / width, pixels[i]);
        }));
    }

    static Image Target() { return Image(4, 4, Grey); }

    BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    BitmapBlitter blitter { catalogue, registry };
};

TEST_F(Blits, SelectionTakesTheNativeSizeAndTheOpaqueBlitStretchesIt)
{
    Picture("LED_R_ROJO", 2, { R, G, B, W });
    blitter.SelectBitmap("LED_R_ROJO");
    ASSERT_TRUE(blitter.HasSelection());
    EXPECT_EQ(blitter.BitmapWidth(), 2);
    EXPECT_EQ(blitter.DrawHeight(), 2);
    Image target = Target();
    Dc dc(target);
    dc.SetStretchBltMode(platform::StretchMode::BlackOnWhite);
    blitter.SetDrawSize(4, 4);
    blitter.DrawBitmap(dc, 0, 0);
    const Colour expected[4][4] = { { R, R, G, G }, { R, R, G, G }, { B, B, W, W }, { B, B, W, W } };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.Pixel(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(dc.GetStretchBltMode(), platform::StretchMode::ColorOnColor);
}

TEST_F(Blits, TransparentBlitKeepsTheTargetUnderPureWhiteOnly)
{
    Picture("SONIDO_ON", 2, { R, W, NearWhite, B });
    blitter.SelectBitmap("SONIDO_ON");
    Image target = Target();
    Dc dc(target);
    blitter.DrawBitmapTransparent(dc, 1, 1);
    EXPECT_EQ(target.Pixel(1, 1), R);
    EXPECT_EQ(target.Pixel(2, 1), Grey);
    EXPECT_EQ(target.Pixel(1, 2), NearWhite);
    EXPECT_EQ(target.Pixel(2, 2), B);
    EXPECT_EQ(target.Pixel(0, 0), Grey);
    EXPECT_EQ(dc.GetStretchBltMode(), platform::StretchMode::ColorOnColor);
}

TEST_F(Blits, AllWhiteLeavesTheTargetAndNoWhiteEqualsTheOpaqueBlit)
{
    Picture("FONDO_2", 2, { W, W, W, W });
    Picture("FONDO_5", 2, { R, G, B, NearWhite });
    for (const char* name : { "FONDO_2", "FONDO_5" }) {
        blitter.SelectBitmap(name);
        blitter.SetDrawSize(3, 3);
        Image transparent = Target();
        Image opaque = Target();
        Dc t(transparent);
        Dc o(opaque);
        blitter.DrawBitmapTransparent(t, 1, 0);
        blitter.DrawBitmap(o, 1, 0);
        if (std::string(name) == "FONDO_2")
            EXPECT_EQ(transparent, Target());
        else
            EXPECT_EQ(transparent, opaque);
    }
}

TEST_F(Blits, ShrinkingDropsPixelsOrAndsThemForRunningBelts)
{
    Picture("CINTA_1", 2, { R, G });
    blitter.SelectBitmap("CINTA_1");
    blitter.SetDrawSize(1, 1);
    Image dropped = Target();
    Image anded = Target();
    Dc d(dropped);
    Dc a(anded);
    blitter.DrawBitmapTransparent(d, 0, 0, ShrinkRule::Drop);
    blitter.DrawBitmapTransparent(a, 0, 0, ShrinkRule::And);
    EXPECT_TRUE(dropped.Pixel(0, 0) == R || dropped.Pixel(0, 0) == G);
    EXPECT_EQ(anded.Pixel(0, 0), platform::Black);
    EXPECT_EQ(a.GetStretchBltMode(), platform::StretchMode::ColorOnColor);
}

TEST_F(Blits, EmptyAndNegativeSizesDrawNothing)
{
    Picture("LED_R_VERDE", 1, { G });
    blitter.SelectBitmap("LED_R_VERDE");
    for (auto [w, h] : { std::pair { 0, 0 }, { 0, 3 }, { 3, 0 }, { -2, 2 }, { 2, -2 }, { -1, -1 } }) {
        Image target = Target();
        Dc dc(target);
        blitter.SetDrawSize(w, h);
        blitter.DrawBitmap(dc, 2, 2);
        blitter.DrawBitmapTransparent(dc, 2, 2);
        EXPECT_EQ(target, Target()) << w << " x " << h;
    }
}

TEST_F(Blits, AnUnknownNameSelectsNothingAndTheBlitsDrawNothing)
{
    Picture("Deposito_2", 1, { B });
    blitter.SelectBitmap("Deposito_2");
    ASSERT_TRUE(blitter.HasSelection());
    for (const char* unknown : { "deposito_2", "NO_SUCH_PICTURE", "" }) {
        blitter.SelectBitmap("Deposito_2");
        blitter.SelectBitmap(unknown);
        EXPECT_FALSE(blitter.HasSelection()) << unknown;
        EXPECT_EQ(blitter.BitmapWidth(), 0);
        EXPECT_EQ(blitter.DrawWidth(), 0);
        blitter.SetDrawSize(4, 4); // a caller overwriting the size still gets nothing
        Image target = Target();
        Dc dc(target);
        blitter.DrawBitmap(dc, 0, 0);
        blitter.DrawBitmapTransparent(dc, 0, 0);
        EXPECT_EQ(target, Target()) << unknown;
    }
}

TEST_F(Blits, ANameOutsideTheCatalogueIsNotSelectedEvenWhenRegistered)
{
    Picture("MY_OWN_PICTURE", 1, { R });
    blitter.SelectBitmap("MY_OWN_PICTURE");
    EXPECT_FALSE(blitter.HasSelection());
}

TEST_F(Blits, CataloguePicturesSelectAtTheirNativeSize)
{
    ASSERT_TRUE(catalogue.RegisterPictures(registry));
    blitter.SelectBitmap("FONDO_7");
    EXPECT_EQ(blitter.DrawWidth(), 10);
    EXPECT_EQ(blitter.DrawHeight(), 10);
    Image target(20, 20);
    Dc dc(target);
    blitter.SetDrawSize(20, 20);
    blitter.DrawBitmap(dc, 0, 0);
    EXPECT_EQ(target.Pixel(19, 19), Rgb(128, 128, 0));
    blitter.SelectBitmap("ASCENSOR_1_00_0");
    EXPECT_EQ(blitter.BitmapWidth(), 225);
    EXPECT_EQ(blitter.BitmapHeight(), 610);
}

} // namespace

// A transparent blit stretches once per picture and size and keeps the result: the repeated
// blits of a repaint, shrunk with either rule and partly clipped, give what one direct
// stretch-and-mask of the picture gives.
TEST_F(Blits, RepeatedTransparentBlitsMatchTheDirectStretch)
{
    Picture("CINTA_1_ON_3", 6, { R, W, G, G, W, B, W, W, B, R, W, W, G, R, W, W, B, W, B, B, W, R, W, G });
    for (const ShrinkRule rule : { ShrinkRule::Drop, ShrinkRule::And }) {
        for (const auto& [x, width, height] :
            { std::tuple { 0, 3, 2 }, std::tuple { -1, 3, 2 }, std::tuple { 1, 5, 7 } }) {
            Image direct(4, 4, Grey);
            Dc directDc(direct);
            directDc.SetStretchBltMode(rule == ShrinkRule::And ? platform::StretchMode::BlackOnWhite
                                                               : platform::StretchMode::ColorOnColor);
            Image source(6, 4);
            Dc sourceDc(source);
            blitter.SelectBitmap("CINTA_1_ON_3");
            sourceDc.BitBlt(0, 0, 6, 4, *blitter.Selection(), 0, 0, platform::RasterOp::SrcCopy);
            directDc.StretchBltWhiteTransparent(x, 1, width, height, source, 0, 0, 6, 4);
            for (int repeat = 0; repeat < 2; ++repeat) {
                Image target(4, 4, Grey);
                Dc dc(target);
                blitter.SelectBitmap("CINTA_1_ON_3");
                blitter.SetDrawSize(width, height);
                blitter.DrawBitmapTransparent(dc, x, 1, rule);
                for (int yy = 0; yy < 4; ++yy)
                    for (int xx = 0; xx < 4; ++xx)
                        EXPECT_EQ(target.Pixel(xx, yy), direct.Pixel(xx, yy))
                            << xx << "," << yy << " " << width;
            }
        }
    }
}
