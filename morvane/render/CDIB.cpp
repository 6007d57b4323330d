/*
 * Turns the bytes of a .bmp file into an owned image, and turns a context's selected image back
 * into such a file. Read copies the bytes into block_ and Decode checks every header field and
 * offset against the block's length before filling picture_. The capture constructor builds a
 * block itself and sends it through the same Decode, so both paths yield a block and a picture
 * that agree. Fail resets block_, picture_ and bitCount_ together, so on any failure the object is
 * left empty. Serialize and Deserialize wrap the block with a mark and a 32-bit length.
 */
#include "morvane/render/CDIB.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <ostream>
#include <vector>

namespace morvane::render {

namespace {

// BI_RGB and BI_BITFIELDS are the standard BMP compression codes; the file header that precedes
// the info header is always 14 bytes.
constexpr std::uint32_t BiRgb = 0;
constexpr std::uint32_t BiBitfields = 3;
constexpr std::size_t FileHeaderSize = 14;

// Reads are little-endian. Callers check the length first, because the span's operator[] does no
// bounds check.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}
std::int32_t I32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int32_t>(U32(b, at));
}

// One colour channel of a bit-field pixel, scaled to 0-255.
struct Channel {
    // mask is the raw field mask; shift is the position of its lowest set bit; bits is the length
    // of the run of set bits that starts there.
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m)
        : mask(m)
    {
        if (m == 0)
            return;
        // This loop ends because m is non-zero here. A zero mask keeps bits at 0, so that channel
        // reads as 0.
        while (((m >> shift) & 1u) == 0)
            ++shift;
        // Stopping at bit 32 means the shift below never reaches the word width.
        while (shift + bits < 32 && ((m >> (shift + bits)) & 1u))
            ++bits;
    }
    int Value(std::uint32_t pixel) const
    {
        if (bits == 0)
            return 0;
        const std::uint64_t v = (pixel & mask) >> shift;
        const std::uint64_t max = (std::uint64_t { 1 } << bits) - 1;
        // Scales the field to 0-255. With mask 0x03E0, shift is 5 and bits is 5, so a field of 31
        // gives 255 and 16 gives 16*255/31 = 131. The min keeps the result at most 255 when the
        // mask has set bits above the run.
        return static_cast<int>(std::min<std::uint64_t>(v, max) * 255 / max);
    }
};

} // namespace

// Clears every part of the state at once, and returns false so that callers can write `return
// Fail(...)`.
bool CDIB::Fail(const char* text)
{
    block_.clear();
    picture_ = platform::Image();
    bitCount_ = 0;
    error_ = text;
    return false;
}

bool CDIB::Read(std::span<const std::uint8_t> file)
{
    // The size is checked before copying, so oversized input is never copied into block_.
    if (file.size() > MaxFileSize)
        return Fail(ReadErrorText);
    block_.assign(file.begin(), file.end());
    return Decode();
}

// Works only on block_, so Read and the capture constructor share one validation path.
bool CDIB::Decode()
{
    error_.clear();
    const std::span<const std::uint8_t> file = block_;
    if (file.size() < 2 || file.size() > MaxFileSize)
        return Fail(ReadErrorText);
    // 0x4D42 is "BM" read little-endian.
    if (U16(file, 0) != 0x4D42)
        return Fail(SignatureErrorText);
    // 14 + 12 bytes is enough for the smallest info header, the OS/2 core header, whose fields end
    // at byte 25.
    if (file.size() < FileHeaderSize + 12)
        return Fail(ReadErrorText);

    // offBits is held in 64 bits so that the sums with it below cannot wrap.
    const std::uint64_t offBits = U32(file, 10);
    const std::uint32_t headerSize = U32(file, 14);
    // A 12-byte header is the OS/2 core form, with 16-bit width and height. The sizes 40, 52, 56,
    // 108 and 124 are the Windows 3 and V2-V5 headers.
    const bool core = headerSize == 12;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108
        && headerSize != 124)
        return Fail(ReadErrorText);
    // Any accepted non-core header is at least 40 bytes, so once it fits, the fixed-offset reads
    // up to byte 49 are in bounds.
    if (FileHeaderSize + headerSize > file.size())
        return Fail(ReadErrorText);

    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = BiRgb;
    std::uint32_t coloursUsed = 0;
    if (core) {
        width = U16(file, 18);
        height = U16(file, 20);
        planes = U16(file, 22);
        bitCount = U16(file, 24);
    } else {
        width = I32(file, 18);
        height = I32(file, 22);
        planes = U16(file, 26);
        bitCount = U16(file, 28);
        compression = U32(file, 30);
        coloursUsed = U32(file, 46);
    }
    // A negative height marks a top-down file.
    const bool topDown = height < 0;
    const std::int64_t rows = topDown ? -height : height;
    // Limiting both sides to MaxSide makes the int casts below exact.
    if (planes != 1 || width <= 0 || rows <= 0 || width > MaxSide || rows > MaxSide
        || !platform::Image::IsValidSize(static_cast<int>(width), static_cast<int>(rows)))
        return Fail(ReadErrorText);
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return Fail(ReadErrorText);
    // Only uncompressed rows are accepted, or bit fields at 16 and 32 bits.
    if (compression != BiRgb && !(compression == BiBitfields && (bitCount == 16 || bitCount == 32)))
        return Fail(ReadErrorText);

    // Bit fields: inside the V2-V5 headers, or three masks after a Windows 3 header.
    std::size_t tableStart = FileHeaderSize + headerSize;
    // When no masks are given, 16 bits means 5-5-5 and 32 bits means 8-8-8.
    std::array<std::uint32_t, 3> masks { 0x7C00, 0x03E0, 0x001F };
    if (bitCount == 32)
        masks = { 0x00FF0000, 0x0000FF00, 0x000000FF };
    if (compression == BiBitfields) {
        // The masks always sit at byte 54. For a 40-byte header they follow it, so the colour data
        // starts 12 bytes later. A V2 or larger header holds them inside itself.
        std::size_t at = FileHeaderSize + 40;
        if (headerSize == 40) {
            if (tableStart + 12 > file.size())
                return Fail(ReadErrorText);
            tableStart += 12;
        }
        masks = { U32(file, at), U32(file, at + 4), U32(file, at + 8) };
    }

    // The colour table of the indexed pictures, all of it inside the file and before the bits.
    std::vector<platform::Colour> table;
    if (bitCount <= 8) {
        const std::uint64_t most = std::uint64_t { 1 } << bitCount;
        // A core header always has a full table. Otherwise coloursUsed of 0 also means full: at 8
        // bits that is 256 entries of 4 bytes, 1024 bytes in all.
        const std::uint64_t entries = core || coloursUsed == 0 ? most : coloursUsed;
        if (entries > most)
            return Fail(ReadErrorText);
        const std::uint64_t entrySize = core ? 3 : 4;
        const std::uint64_t tableEnd = tableStart + entries * entrySize;
        if (tableEnd > file.size() || tableEnd > offBits)
            return Fail(ReadErrorText);
        table.reserve(static_cast<std::size_t>(entries));
        for (std::uint64_t i = 0; i < entries; ++i) {
            const std::size_t at = tableStart + static_cast<std::size_t>(i * entrySize);
            // Table entries are stored blue, green, red.
            table.push_back(platform::Rgb(file[at + 2], file[at + 1], file[at]));
        }
    }

    // Each row is padded to a multiple of 4 bytes. A width of 10 at 24 bits gives (240 + 31) / 32
    // * 4 = 32 bytes, of which 30 hold pixels.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    // Every row must lie between offBits and the end of the file, so the subspans below stay
    // inside the block.
    if (offBits < tableStart || offBits > file.size()
        || stride * static_cast<std::uint64_t>(rows) > file.size() - offBits)
        return Fail(ReadErrorText);

    const int w = static_cast<int>(width);
    const int h = static_cast<int>(rows);
    platform::Image image(w, h);
    if (image.IsEmpty())
        return Fail(ReadErrorText);
    const Channel red(masks[0]);
    const Channel green(masks[1]);
    const Channel blue(masks[2]);
    auto words = image.Words();
    for (int row = 0; row < h; ++row) {
        // A bottom-up file stores the image's last row first.
        const int y = topDown ? row : h - 1 - row;
        const std::span<const std::uint8_t> line
            = file.subspan(static_cast<std::size_t>(offBits + stride * static_cast<std::uint64_t>(row)),
                static_cast<std::size_t>(stride));
        std::uint32_t* out = &words[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        for (int x = 0; x < w; ++x) {
            platform::Colour colour = platform::Black;
            const std::size_t ux = static_cast<std::size_t>(x);
            switch (bitCount) {
            case 1:
            case 4:
            case 8: {
                const std::size_t bit = ux * bitCount;
                const unsigned byte = line[bit / 8];
                // The leftmost pixel is in the highest bits of its byte. At 4 bits, x = 3 gives
                // bit 12, so byte 1 and shift 8 - 4 - 4 = 0, which is the low nibble.
                const unsigned index = (byte >> (8 - bitCount - bit % 8)) & ((1u << bitCount) - 1);
                // Indices past a short table show black.
                colour = index < table.size() ? table[index] : platform::Black;
                break;
            }
            case 16: {
                const std::uint32_t v = U16(line, ux * 2);
                colour = platform::Rgb(red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            case 24:
                // 24-bit pixels are stored blue, green, red.
                colour = platform::Rgb(line[ux * 3 + 2], line[ux * 3 + 1], line[ux * 3]);
                break;
            // Only 32 can reach here, because bitCount was checked above.
            default: {
                const std::uint32_t v = U32(line, ux * 4);
                colour = platform::Rgb(red.Value(v), green.Value(v), blue.Value(v));
                break;
            }
            }
            out[x] = platform::Image::ToWord(colour);
        }
    }
    // picture_ and bitCount_ change only once the whole image has decoded.
    picture_ = std::move(image);
    bitCount_ = static_cast<int>(bitCount);
    return true;
}

void CDIB::Draw(platform::Dc& dc, int x, int y, int width, int height) const
{
    if (IsEmpty() || width <= 0 || height <= 0)
        return;
    dc.StretchBlt(x, y, width, height, picture_, 0, 0, Width(), Height(), platform::RasterOp::SrcCopy);
}

void CDIB::DrawTransparent(platform::Dc& dc, int x, int y, int width, int height) const
{
    if (IsEmpty() || width <= 0 || height <= 0)
        return;
    // Invert, AND, invert leaves destination AND picture; one AND gives the same pixels.
    dc.StretchBlt(x, y, width, height, picture_, 0, 0, Width(), Height(), platform::RasterOp::SrcAnd);
}

} // namespace morvane::render

namespace morvane::render {

namespace {

// Writes little-endian into bytes that must already exist in the vector.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFFu);
    Put16(b, at + 2, v >> 16);
}

// The colour tables of captured indexed pictures: black and white; the sixteen standard
// colours; red, green and blue in 8, 8 and 4 steps.
std::vector<platform::Colour> CaptureTable(int bitCount)
{
    std::vector<platform::Colour> table;
    if (bitCount == 1) {
        table = { platform::Black, platform::White };
    } else if (bitCount == 4) {
        for (const std::uint32_t c :
            { 0x000000u, 0x000080u, 0x008000u, 0x008080u, 0x800000u, 0x800080u, 0x808000u, 0x808080u,
                0xC0C0C0u, 0x0000FFu, 0x00FF00u, 0x00FFFFu, 0xFF0000u, 0xFF00FFu, 0xFFFF00u, 0xFFFFFFu })
            table.push_back(c);
    } else if (bitCount == 8) {
        // The index bits are rrrgggbb. For example, i = 146 gives red 4*255/7 = 145, green 4 →
        // 145, blue 2*255/3 = 170. Any other bit count gives an empty table.
        for (int i = 0; i < 256; ++i)
            table.push_back(platform::Rgb((i >> 5) * 255 / 7, ((i >> 2) & 7) * 255 / 7, (i & 3) * 255 / 3));
    }
    return table;
}

// Uses the squared distance over the three bytes of the colour. On a tie the lower index is kept;
// an empty table gives 0.
unsigned Nearest(const std::vector<platform::Colour>& table, platform::Colour c)
{
    const auto channel = [](platform::Colour v, int shift) { return static_cast<int>((v >> shift) & 0xFFu); };
    unsigned best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        long distance = 0;
        for (const int shift : { 0, 8, 16 }) {
            const long d = channel(table[i], shift) - channel(c, shift);
            distance += d * d;
        }
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<unsigned>(i);
        }
    }
    return best;
}

} // namespace

// The bool argument is not used. Any early return leaves block_ empty.
CDIB::CDIB(const platform::Dc& dc, int bitCount, bool)
{
    const platform::Image* image = dc.GetImage();
    if (!image || image->IsEmpty())
        return;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        bitCount = image->IsMonochrome() ? 1 : 32;
    const std::vector<platform::Colour> table = CaptureTable(bitCount);
    const int w = image->Width();
    const int h = image->Height();
    const std::size_t stride
        = (static_cast<std::size_t>(w) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header, and the table follows them. At 8
    // bits the pixels start at 54 + 1024 = 1078.
    const std::size_t offBits = 54 + table.size() * 4;
    const std::size_t length = offBits + stride * static_cast<std::size_t>(h);
    if (length > MaxFileSize)
        return;
    // The buffer starts zeroed so that indexed pixels can be ORed in. The compression and
    // colours-used fields also stay 0, which means uncompressed with a full table.
    std::vector<std::uint8_t> b(length, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(length));
    Put32(b, 10, static_cast<std::uint32_t>(offBits));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(w));
    // A positive height stores the rows bottom-up, matching the row order below.
    Put32(b, 22, static_cast<std::uint32_t>(h));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<std::uint32_t>(bitCount));
    Put32(b, 34, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(h)));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Each entry is written as blue, green, red, the order Decode reads back.
        b[54 + i * 4] = static_cast<std::uint8_t>(table[i] >> 16);
        b[54 + i * 4 + 1] = static_cast<std::uint8_t>(table[i] >> 8);
        b[54 + i * 4 + 2] = static_cast<std::uint8_t>(table[i]);
    }
    for (int y = 0; y < h; ++y) {
        // Bottom-up rows.
        const std::size_t row = offBits + stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const platform::Colour c = image->Pixel(x, y);
            const std::size_t ux = static_cast<std::size_t>(x);
            const std::uint8_t red = static_cast<std::uint8_t>(c);
            const std::uint8_t green = static_cast<std::uint8_t>(c >> 8);
            const std::uint8_t blue = static_cast<std::uint8_t>(c >> 16);
            switch (bitCount) {
            case 1:
            case 4:
            case 8: {
                const std::size_t bit = ux * static_cast<std::size_t>(bitCount);
                // This mirrors Decode: the leftmost pixel goes into the highest bits of its byte.
                const unsigned shift = 8 - static_cast<unsigned>(bitCount) - bit % 8;
                b[row + bit / 8] |= static_cast<std::uint8_t>(Nearest(table, c) << shift);
                break;
            }
            case 16:
                // Packs 5-5-5, the layout Decode assumes for 16 bits without masks. Red 255
                // becomes 31 << 10.
                Put16(b, row + ux * 2,
                    static_cast<std::uint32_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3));
                break;
            case 24:
                b[row + ux * 3] = blue;
                b[row + ux * 3 + 1] = green;
                b[row + ux * 3 + 2] = red;
                break;
            default:
                b[row + ux * 4] = blue;
                b[row + ux * 4 + 1] = green;
                b[row + ux * 4 + 2] = red;
                break;
            }
        }
    }
    block_ = std::move(b);
    // picture_ comes from the block just built, so it shows exactly what the file holds. Decode's
    // result is not checked here.
    Decode();
}

bool CDIB::Write(std::ostream& file)
{
    // An empty object writes no bytes and still succeeds.
    file.write(reinterpret_cast<const char*>(block_.data()), static_cast<std::streamsize>(block_.size()));
    file.flush();
    if (!file) {
        error_ = WriteErrorText;
        return false;
    }
    return true;
}

void CDIB::Serialize(std::vector<std::uint8_t>& archive) const
{
    const std::size_t at = archive.size();
    // Six bytes are reserved for the mark and the length. An empty block is archived with length
    // 0, which Deserialize treats as no picture.
    archive.resize(at + 6);
    Put16(archive, at, ArchiveMark);
    Put32(archive, at + 2, static_cast<std::uint32_t>(block_.size()));
    archive.insert(archive.end(), block_.begin(), block_.end());
}

bool CDIB::Deserialize(std::span<const std::uint8_t> archive, std::size_t& at)
{
    error_.clear();
    // Rejects a position past the end, or fewer than six bytes left for the mark and length.
    if (at > archive.size() || archive.size() - at < 6)
        return Fail(ReadErrorText);
    const std::uint32_t mark = U16(archive, at);
    const std::uint32_t length = U32(archive, at + 2);
    at += 6;
    // A length of 0 is accepted before the mark is checked, and only moves `at` past the six
    // header bytes.
    if (length == 0)
        return true;
    if (mark != ArchiveMark)
        return Fail(ArchiveErrorText);
    // The length is compared with what remains after the header, because `at` has already
    // advanced.
    if (length > archive.size() - at)
        return Fail(ReadErrorText);
    const bool read = Read(archive.subspan(at, length));
    // `at` moves past the block even when Read fails, so a caller reading further entries stays
    // aligned.
    at += length;
    return read;
}

void CDIB::DrawAt(platform::Dc& dc, platform::Point at) const
{
    // Uses the picture's own size, so the stretch in Draw is one to one.
    Draw(dc, at.x, at.y, Width(), Height());
}

platform::Size CDIB::MakeBitmap(platform::Dc& dc, platform::Image& into) const
{
    if (IsEmpty())
        return {};
    into = picture_;
    // The context is given the address of `into`, so `into` must stay alive while it is selected.
    dc.SelectImage(&into);
    return { into.Width(), into.Height() };
}

} // namespace morvane::render
