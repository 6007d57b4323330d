// User pictures: our own small .bmp files of every kind the reader takes, written here byte by
// byte, and the malformed files it must refuse.
#include "morvane/render/CDIB.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using morvane::render::CDIB;
using platform::Colour;
using platform::Image;
using platform::Rgb;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The picture every fixture holds: 3 x 2, so rows need padding at every bit depth.
constexpr Colour Px[2][3] = { { Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255) },
    { Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 0) } };

void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    if (b.size() < at + 2)
        b.resize(at + 2);
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

struct BmpSpec {
    int headerSize = 40;
    int bitCount = 24;
    std::uint32_t compression = 0;
    bool topDown = false;
    std::vector<std::uint32_t> masks; // written after a 40-byte header or inside a larger one
    int tableEntries = -1; // -1: full table for indexed pictures
};

// Index of a pixel colour in the palette: the six distinct colours of the picture.
const std::vector<Colour> Palette
    = { Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 0) };
int IndexOf(Colour c)
{
    for (std::size_t i = 0; i < Palette.size(); ++i)
        if (Palette[i] == c)
            return static_cast<int>(i);
    return 0;
}

BmpSpec Kind(int headerSize, int bitCount, std::uint32_t compression = 0, bool topDown = false,
    std::vector<std::uint32_t> masks = {}, int tableEntries = -1)
{
    BmpSpec s;
    s.headerSize = headerSize;
    s.bitCount = bitCount;
    s.compression = compression;
    s.topDown = topDown;
    s.masks = std::move(masks);
    s.tableEntries = tableEntries;
    return s;
}

Bytes WriteBmp(const BmpSpec& s)
{
    const bool core = s.headerSize == 12;
    Bytes b(14 + static_cast<std::size_t>(s.headerSize), 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 14, static_cast<std::uint32_t>(s.headerSize));
    if (core) {
        Put16(b, 18, 3);
        Put16(b, 20, 2);
        Put16(b, 22, 1);
        Put16(b, 24, static_cast<std::uint32_t>(s.bitCount));
    } else {
        Put32(b, 18, 3);
        Put32(b, 22, static_cast<std::uint32_t>(s.topDown ? -2 : 2));
        Put16(b, 26, 1);
        Put16(b, 28, static_cast<std::uint32_t>(s.bitCount));
        Put32(b, 30, s.compression);
        for (std::size_t i = 0; i < s.masks.size() && s.headerSize > 40; ++i)
            Put32(b, 54 + 4 * i, s.masks[i]);
    }
    if (s.headerSize == 40)
        for (std::uint32_t m : s.masks) {
            const std::size_t at = b.size();
            Put32(b, at, m);
        }
    if (s.bitCount <= 8) {
        const int entries = s.tableEntries >= 0 ? s.tableEntries : 1 << s.bitCount;
        if (!core && s.tableEntries >= 0)
            Put32(b, 46, static_cast<std::uint32_t>(entries));
        for (int i = 0; i < entries; ++i) {
            const Colour c
                = i < static_cast<int>(Palette.size()) ? Palette[static_cast<std::size_t>(i)] : Rgb(9, 9, 9);
            b.push_back(static_cast<std::uint8_t>(platform::GetBValue(c)));
            b.push_back(static_cast<std::uint8_t>(platform::GetGValue(c)));
            b.push_back(static_cast<std::uint8_t>(platform::GetRValue(c)));
            if (!core)
                b.push_back(0);
        }
    }
    Put32(b, 10, static_cast<std::uint32_t>(b.size()));
    const std::size_t stride = (3 * static_cast<std::size_t>(s.bitCount) + 31) / 32 * 4;
    for (int row = 0; row < 2; ++row) {
        const int y = s.topDown ? row : 1 - row;
        Bytes line(stride, 0);
        for (int x = 0; x < 3; ++x) {
            const Colour c = Px[y][x];
            const int r = platform::GetRValue(c), g = platform::GetGValue(c), bl = platform::GetBValue(c);
            switch (s.bitCount) {
            case 1: // black and white only in the 1-bit fixture: palette 3 (white) and 4 (black)
            case 4:
            case 8: {
                const int index = IndexOf(c) & ((1 << s.bitCount) - 1);
                const std::size_t bit = static_cast<std::size_t>(x * s.bitCount);
                line[bit / 8] |= static_cast<std::uint8_t>(index << (8 - s.bitCount - bit % 8));
                break;
            }
            case 16: {
                const bool six = s.compression == 3;
                const std::uint32_t v = six ? ((r >> 3) << 11 | (g >> 2) << 5 | (bl >> 3))
                                            : ((r >> 3) << 10 | (g >> 3) << 5 | (bl >> 3));
                Put16(line, static_cast<std::size_t>(x * 2), v);
                break;
            }
            case 24:
                line[static_cast<std::size_t>(x * 3)] = static_cast<std::uint8_t>(bl);
                line[static_cast<std::size_t>(x * 3 + 1)] = static_cast<std::uint8_t>(g);
                line[static_cast<std::size_t>(x * 3 + 2)] = static_cast<std::uint8_t>(r);
                break;
            default: {
                const bool swapped = s.compression == 3; // masks R in the low byte
                Put32(line, static_cast<std::size_t>(x * 4),
                    swapped ? static_cast<std::uint32_t>(r | g << 8 | bl << 16)
                            : static_cast<std::uint32_t>(bl | g << 8 | r << 16));
                break;
            }
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    return b;
}

void ExpectPicture(const CDIB& dib, const std::string& what, bool blackAndWhite = false)
{
    ASSERT_FALSE(dib.IsEmpty()) << what << ": " << dib.ErrorMessage();
    ASSERT_EQ(dib.Width(), 3) << what;
    ASSERT_EQ(dib.Height(), 2) << what;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            Colour expected = Px[y][x];
            if (blackAndWhite)
                expected = IndexOf(expected) % 2 ? Rgb(0, 255, 0) : Rgb(255, 0, 0);
            EXPECT_EQ(dib.Picture().Pixel(x, y), expected) << what << " at " << x << "," << y;
        }
}

TEST(Cdib, ReadsEveryKindOfBmp)
{
    const struct {
        const char* what;
        BmpSpec spec;
    } kinds[] = {
        { "8-bit palette", Kind(40, 8) },
        { "8-bit short table", Kind(40, 8, 0, false, {}, 6) },
        { "4-bit palette", Kind(40, 4) },
        { "16-bit 5-5-5", Kind(40, 16) },
        { "16-bit bit fields 5-6-5",
            Kind(40, 16, 3, false, std::vector<std::uint32_t> { 0xF800, 0x07E0, 0x001F }) },
        { "24-bit bottom-up", Kind(40, 24) },
        { "24-bit top-down", Kind(40, 24, 0, true) },
        { "32-bit", Kind(40, 32) },
        { "32-bit bit fields in a V4 header",
            Kind(108, 32, 3, false, std::vector<std::uint32_t> { 0x000000FF, 0x0000FF00, 0x00FF0000 }) },
        { "24-bit V5 header", Kind(124, 24) },
        { "8-bit OS/2 core header", Kind(12, 8) },
        { "24-bit OS/2 core header", Kind(12, 24) },
    };
    for (const auto& k : kinds) {
        CDIB dib;
        EXPECT_TRUE(dib.Read(WriteBmp(k.spec))) << k.what << ": " << dib.ErrorMessage();
        EXPECT_EQ(dib.BitCount(), k.spec.bitCount) << k.what;
        ExpectPicture(dib, k.what);
    }
    // 1 bit: indices 0 and 1 of the palette (red, green) by the low bit of each colour's index.
    BmpSpec mono = Kind(40, 1);
    Bytes file = WriteBmp(mono);
    CDIB dib;
    ASSERT_TRUE(dib.Read(file)) << dib.ErrorMessage();
    ExpectPicture(dib, "1-bit", true);
}

TEST(Cdib, RefusesMalformedFilesWithTheirMessages)
{
    const std::string read = CDIB::ReadErrorText;
    const std::string type = CDIB::SignatureErrorText;
    const Bytes good = WriteBmp(Kind(40, 8));
    const Bytes good24 = WriteBmp(Kind(40, 24));
    auto with = [](Bytes b, const std::function<void(Bytes&)>& change) {
        change(b);
        return b;
    };
    const std::string text = "Esto no es una imagen, solo un texto con otra extension.\n";
    const struct {
        const char* what;
        Bytes file;
        std::string message;
    } cases[] = {
        { "text file named .bmp", Bytes(text.begin(), text.end()), type },
        { "empty file", {}, read },
        { "signature only", { 'B', 'M' }, read },
        { "lower-case signature", with(good, [](Bytes& b) { b[0] = 'b'; }), type },
        { "cut inside the header", Bytes(good.begin(), good.begin() + 30), read },
        { "unknown header size", with(good, [](Bytes& b) { Put32(b, 14, 20); }), read },
        { "bit count 2", with(good, [](Bytes& b) { Put16(b, 28, 2); }), read },
        { "two planes", with(good, [](Bytes& b) { Put16(b, 26, 2); }), read },
        { "run-length compression", with(good, [](Bytes& b) { Put32(b, 30, 1); }), read },
        { "bit fields at 24 bits", with(good24, [](Bytes& b) { Put32(b, 30, 3); }), read },
        { "zero width", with(good, [](Bytes& b) { Put32(b, 18, 0); }), read },
        { "negative width", with(good, [](Bytes& b) { Put32(b, 18, 0xFFFFFFFD); }), read },
        { "zero height", with(good, [](Bytes& b) { Put32(b, 22, 0); }), read },
        { "wider than 16384", with(good, [](Bytes& b) { Put32(b, 18, 16385); }), read },
        { "pixels past the end", with(good, [](Bytes& b) { Put32(b, 22, 3); }), read },
        { "last byte missing", Bytes(good.begin(), good.end() - 1), read },
        { "offset past the end",
            with(good, [](Bytes& b) { Put32(b, 10, static_cast<std::uint32_t>(b.size()) + 4); }), read },
        { "offset inside the colour table", with(good, [](Bytes& b) { Put32(b, 10, 60); }), read },
        { "more colours used than 8 bits hold", with(good, [](Bytes& b) { Put32(b, 46, 257); }), read },
        { "colour table past the end", with(WriteBmp(Kind(40, 8)), [](Bytes& b) { b.resize(54 + 100); }),
            read },
        { "huge height", with(good, [](Bytes& b) { Put32(b, 22, 0x7FFFFFFF); }), read },
        { "huge top-down height", with(good, [](Bytes& b) { Put32(b, 22, 0x80000000); }), read },
    };
    for (const auto& c : cases) {
        CDIB dib;
        EXPECT_FALSE(dib.Read(c.file)) << c.what;
        EXPECT_EQ(dib.ErrorMessage(), c.message) << c.what;
        EXPECT_TRUE(dib.IsEmpty()) << c.what;
        EXPECT_EQ(dib.BitCount(), 0) << c.what;
    }
}

TEST(Cdib, RefusesFilesOverTheSizeCap)
{
    Bytes big = WriteBmp(Kind(40, 24));
    big.resize(CDIB::MaxFileSize + 1);
    CDIB dib;
    EXPECT_FALSE(dib.Read(big));
    EXPECT_EQ(dib.ErrorMessage(), CDIB::ReadErrorText);
}

TEST(Cdib, DrawsStretchedOpaqueOrAndedWithTheBackground)
{
    CDIB dib;
    ASSERT_TRUE(dib.Read(WriteBmp(Kind(40, 24))));
    Image white(6, 4, platform::White);
    Image drawn(6, 4, Rgb(10, 20, 30));
    platform::Dc w(white);
    platform::Dc d(drawn);
    d.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    dib.Draw(d, 0, 0, 6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(drawn.Pixel(x, y), Px[y / 2][x / 2]);
    // Over white the AND draw gives the picture; over black it gives black; over grey it tints.
    dib.DrawTransparent(w, 0, 0, 6, 4);
    EXPECT_EQ(white, drawn);
    Image black(6, 4, platform::Black);
    platform::Dc b(black);
    dib.DrawTransparent(b, 0, 0, 6, 4);
    EXPECT_EQ(black, Image(6, 4, platform::Black));
    Image grey(3, 2, Rgb(128, 128, 128));
    platform::Dc g(grey);
    dib.DrawTransparent(g, 0, 0, 3, 2);
    EXPECT_EQ(grey.Pixel(0, 0), Rgb(128, 0, 0));
    EXPECT_EQ(grey.Pixel(0, 1), Rgb(128, 128, 128));
}

TEST(Cdib, EmptyPicturesAndEmptyRectanglesDrawNothing)
{
    CDIB dib;
    ASSERT_TRUE(dib.Read(WriteBmp(Kind(40, 24))));
    CDIB empty;
    for (auto [w, h] : { std::pair { 0, 4 }, { 4, 0 }, { -3, 2 } }) {
        Image target(6, 4, Rgb(10, 20, 30));
        platform::Dc dc(target);
        dib.Draw(dc, 1, 1, w, h);
        dib.DrawTransparent(dc, 1, 1, w, h);
        EXPECT_EQ(target, Image(6, 4, Rgb(10, 20, 30)));
    }
    Image target(6, 4, Rgb(10, 20, 30));
    platform::Dc dc(target);
    empty.Draw(dc, 0, 0, 6, 4);
    empty.DrawTransparent(dc, 0, 0, 6, 4);
    EXPECT_EQ(target, Image(6, 4, Rgb(10, 20, 30)));
}

TEST(Cdib, ACapturedPictureWritesAndReadsBackAtEveryBitCount)
{
    // Colours every table holds exactly, so that the indexed captures keep them.
    Image source(3, 2);
    source.SetPixel(0, 0, Rgb(255, 0, 0));
    source.SetPixel(1, 0, Rgb(0, 0, 0));
    source.SetPixel(2, 0, Rgb(0, 255, 0));
    source.SetPixel(0, 1, Rgb(255, 255, 255));
    source.SetPixel(1, 1, Rgb(0, 0, 255));
    source.SetPixel(2, 1, Rgb(255, 255, 0));
    const platform::Dc dc(source);
    for (const int bits : { 4, 8, 16, 24, 32 }) {
        CDIB captured(dc, bits, bits == 8);
        ASSERT_FALSE(captured.IsEmpty()) << bits;
        EXPECT_EQ(captured.BitCount(), bits);
        EXPECT_EQ(captured.Picture(), source) << bits;
        std::ostringstream file;
        ASSERT_TRUE(captured.Write(file));
        const std::string written = file.str();
        EXPECT_EQ(written.substr(0, 2), "BM");
        CDIB read;
        ASSERT_TRUE(read.Read(Bytes(written.begin(), written.end()))) << bits << ": " << read.ErrorMessage();
        EXPECT_EQ(read.Picture(), source) << bits;
    }
    // One bit keeps black and white; a bit count the format has not takes the context's own.
    EXPECT_EQ(CDIB(dc, 1, false).Picture().Pixel(0, 1), platform::White);
    EXPECT_EQ(CDIB(dc, 1, false).Picture().Pixel(1, 0), platform::Black);
    EXPECT_EQ(CDIB(dc, 7, false).BitCount(), 32);
    EXPECT_TRUE(CDIB(platform::Dc(), 24, false).IsEmpty());

    // A stream that fails says so.
    std::ostringstream broken;
    broken.setstate(std::ios::badbit);
    CDIB captured(dc, 24, false);
    EXPECT_FALSE(captured.Write(broken));
    EXPECT_EQ(captured.ErrorMessage(), CDIB::WriteErrorText);
}

TEST(Cdib, ArchivesRoundTripAndRefuseAnotherMark)
{
    CDIB first;
    CDIB second;
    ASSERT_TRUE(first.Read(WriteBmp(Kind(40, 24))));
    ASSERT_TRUE(second.Read(WriteBmp(Kind(40, 8))));
    Bytes archive;
    first.Serialize(archive);
    CDIB().Serialize(archive); // an empty picture stores a length of 0
    second.Serialize(archive);
    EXPECT_EQ(archive[0], 0x6F);
    EXPECT_EQ(archive[1], 0x74);

    std::size_t at = 0;
    CDIB a;
    CDIB empty;
    CDIB b;
    ASSERT_TRUE(a.Deserialize(archive, at));
    ASSERT_TRUE(empty.Deserialize(archive, at));
    ASSERT_TRUE(b.Deserialize(archive, at));
    EXPECT_EQ(at, archive.size());
    ExpectPicture(a, "first archived");
    EXPECT_TRUE(empty.IsEmpty());
    ExpectPicture(b, "second archived");
    EXPECT_EQ(b.BitCount(), 8);
    EXPECT_TRUE(std::equal(a.Block().begin(), a.Block().end(), first.Block().begin(), first.Block().end()));

    const auto refused = [](Bytes bytes, const std::string& message) {
        std::size_t from = 0;
        CDIB dib;
        EXPECT_FALSE(dib.Deserialize(bytes, from));
        EXPECT_EQ(dib.ErrorMessage(), message);
        EXPECT_TRUE(dib.IsEmpty());
    };
    Bytes otherMark = archive;
    otherMark[0] = 0x42;
    refused(otherMark, CDIB::ArchiveErrorText);
    refused(Bytes(archive.begin(), archive.begin() + 40), CDIB::ReadErrorText); // cut short
    refused(Bytes(archive.begin(), archive.begin() + 3), CDIB::ReadErrorText);
}

TEST(Cdib, DrawsUnstretchedAndMakesABitmapOfItsOwn)
{
    CDIB dib;
    ASSERT_TRUE(dib.Read(WriteBmp(Kind(40, 24))));
    Image target(5, 4, Rgb(10, 20, 30));
    platform::Dc dc(target);
    dib.DrawAt(dc, { 2, 1 });
    EXPECT_EQ(target.Pixel(2, 1), Px[0][0]);
    EXPECT_EQ(target.Pixel(4, 2), Px[1][2]);
    EXPECT_EQ(target.Pixel(1, 1), Rgb(10, 20, 30));

    Image bitmap;
    EXPECT_EQ(dib.MakeBitmap(dc, bitmap), (platform::Size { 3, 2 }));
    EXPECT_EQ(dc.GetImage(), &bitmap);
    EXPECT_EQ(bitmap, dib.Picture());
    Image other;
    platform::Dc kept(target);
    EXPECT_EQ(CDIB().MakeBitmap(kept, other), (platform::Size { 0, 0 }));
    EXPECT_EQ(kept.GetImage(), &target);
}

} // namespace
