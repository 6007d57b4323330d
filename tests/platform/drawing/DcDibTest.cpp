/*
 * Checks that device-independent bitmaps decode at each supported depth, stored bottom-up
 * (positive height) or top-down (negative height). It also covers stretching, picking a source
 * rectangle, and rejecting headers that do not match their buffer. Draw stretches a DibView onto a
 * grey image and reports the row count StretchDIBits returns.
 */
#include "PixelArt.h"
#include "platform/drawing/Dc.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using testing_art::ArtOf;
using Rows = std::vector<std::string>;

namespace {

// Index: 0 black, 1 white, 2 red, 3 green, 4 blue, 5 yellow.
const std::vector<Colour> Table { Black, White, Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255),
    Rgb(255, 255, 0) };
// The expected art, top row first.
const Rows Picture { "r.b", "gy#" };

// One depth's two rows of Picture, so each test can join them in either storage order.
struct Encoded {
    int bitCount;
    std::vector<std::uint8_t> topRow; // each padded to 4 bytes
    std::vector<std::uint8_t> bottomRow;
};

const Encoded Encodings[] {
    { 4, { 0x21, 0x40, 0, 0 }, { 0x35, 0x00, 0, 0 } },
    { 8, { 2, 1, 4, 0 }, { 3, 5, 0, 0 } },
    { 24, { 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0 }, { 0, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0 } },
    { 32, { 0, 0, 255, 9, 255, 255, 255, 9, 255, 0, 0, 9 }, { 0, 255, 0, 9, 0, 255, 255, 9, 0, 0, 0, 9 } },
};

std::vector<std::uint8_t> Join(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::vector<std::uint8_t> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The grey background lets pixels the transfer did not touch show as their own character.
Rows Draw(const DibView& dib, int width, int height, int* rows = nullptr)
{
    Image image(width, height, Rgb(128, 128, 128));
    Dc dc(image);
    dc.SetStretchBltMode(StretchMode::ColorOnColor);
    // The magnitude is taken in long long, so the most negative int height does not overflow. It
    // is capped at 2^30 so it fits back into an int.
    const long long sourceRows = dib.height < 0 ? -static_cast<long long>(dib.height) : dib.height;
    const int drawn = dc.StretchDIBits(0, 0, width, height, 0, 0, dib.width,
        static_cast<int>(std::min<long long>(sourceRows, 1 << 30)), dib, RasterOp::SrcCopy);
    if (rows)
        *rows = drawn;
    return ArtOf(image);
}

} // namespace

TEST(DcDib, EveryDepthBottomUpAndTopDown)
{
    for (const Encoded& e : Encodings) {
        // A positive height stores the bottom row first, so the bottom row leads the buffer.
        const std::vector<std::uint8_t> bottomUp = Join(e.bottomRow, e.topRow);
        const std::vector<std::uint8_t> topDown = Join(e.topRow, e.bottomRow);
        int rows = 0;
        // Both rows must be reported as drawn.
        EXPECT_EQ(Draw({ 3, 2, e.bitCount, Table, bottomUp }, 3, 2, &rows), Picture) << e.bitCount;
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(Draw({ 3, -2, e.bitCount, Table, topDown }, 3, 2), Picture) << e.bitCount;
    }
}

TEST(DcDib, OneBitRowsRunFromTheHighBit)
{
    // 10 x 2, bottom-up: the top row "#.#.#.#.##" is stored second.
    const std::vector<std::uint8_t> bits { 0xFF, 0xC0, 0, 0, 0x55, 0x00, 0, 0 };
    EXPECT_EQ(Draw({ 10, 2, 1, Table, bits }, 10, 2), (Rows { "#.#.#.#.##", ".........." }));
}

TEST(DcDib, StretchedAndPartialTransfers)
{
    const Encoded& e = Encodings[1];
    const std::vector<std::uint8_t> bits = Join(e.bottomRow, e.topRow);
    const DibView dib { 3, 2, 8, Table, bits };
    // Each source pixel becomes a 2 by 2 block when the width and height are doubled.
    EXPECT_EQ(Draw(dib, 6, 4), (Rows { "rr..bb", "rr..bb", "ggyy##", "ggyy##" }));

    // The source rectangle counts from the top-left corner of the picture as it looks.
    Image image(2, 1);
    Dc dc(image);
    // Source x 1, y 1, 2 by 1 picks the last two pixels of the visible bottom row "gy#", even
    // though that row is stored first.
    dc.StretchDIBits(0, 0, 2, 1, 1, 1, 2, 1, dib, RasterOp::SrcCopy);
    EXPECT_EQ(ArtOf(image), (Rows { "y#" }));
}

// Each case must leave every pixel grey and report zero rows.
TEST(DcDib, RejectsWhatDoesNotHoldTogether)
{
    const std::vector<std::uint8_t> eight { 2, 1, 4, 0, 3, 5, 0, 0 };
    const std::vector<std::uint8_t> shortByOne(eight.begin(), eight.end() - 1);
    struct Case {
        const char* what;
        DibView dib;
    };
    const Case cases[] {
        { "buffer too short", { 3, 2, 8, Table, shortByOne } },
        { "16 bits", { 3, 2, 16, Table, eight } },
        { "no rows", { 3, 0, 8, Table, eight } },
        { "negative width", { -3, 2, 8, Table, eight } },
        { "height past any image", { 1, -2'147'483'647 - 1, 8, Table, eight } },
    };
    const Rows untouched { "---", "---" };
    for (const Case& c : cases) {
        int rows = -1;
        EXPECT_EQ(Draw(c.dib, 3, 2, &rows), untouched) << c.what;
        EXPECT_EQ(rows, 0) << c.what;
    }
    // An index past the colour table draws black.
    const std::vector<std::uint8_t> outside { 200, 1, 2, 0 };
    // Three pixels plus one padding byte. Only three table entries are visible, so index 200 is
    // outside the table.
    EXPECT_EQ(Draw({ 3, 1, 8, std::span(Table).first(3), outside }, 3, 1), (Rows { "#.r" }));
}
