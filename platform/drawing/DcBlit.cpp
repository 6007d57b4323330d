// Blits: stretching, raster ops, monochrome conversions, white transparency and DIBs.
#include "platform/drawing/Dc.h"
#include "platform/drawing/DcArithmetic.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

using internal::FloorDiv;
using internal::I64;

// Inverting ops recombine only the colour bits and then put this top byte back, since XOR of two
// words that both carry it, or NOT of one, would clear it; AND and OR keep it when both inputs
// have it.
constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t RgbBits = 0x00FFFFFFu;
constexpr std::uint32_t WhiteWord = Image::ToWord(White);
constexpr std::uint32_t BlackWord = Image::ToWord(Black);

// Combines a source word with the destination word for one raster op; SrcCopy, and any op not
// listed, gives the source unchanged.
std::uint32_t ApplyRasterOp(RasterOp op, std::uint32_t src, std::uint32_t dst)
{
    switch (op) {
    case RasterOp::SrcAnd:
        return src & dst;
    case RasterOp::SrcPaint:
        return src | dst;
    case RasterOp::SrcInvert:
        return Opaque | ((src ^ dst) & RgbBits);
    case RasterOp::NotSrcCopy:
        return Opaque | (~src & RgbBits);
    case RasterOp::SrcCopy:
        break;
    }
    return src;
}

// The source pixels (relative, inclusive) that make up destination pixel d of dst along one
// axis. Enlarging, or shrinking without ANDing: the one sampled at d's centre. Shrinking with
// ANDing: every source pixel whose centre falls in d.
struct SourceRun {
    I64 first;
    I64 last;
};

SourceRun RunFor(I64 d, I64 dst, I64 src, bool andDropped)
{
    if (!andDropped || src <= dst) {
        // Maps d's centre, d + 1/2, into the source and floors it, with numerator and denominator
        // doubled to stay in integers. Enlarging 2 source pixels to 4 gives s = 0, 0, 1, 1 for d =
        // 0..3. The 128-bit product cannot overflow.
        const I64 s = FloorDiv(static_cast<__int128>(2 * d + 1) * src, static_cast<__int128>(2) * dst);
        return { s, s };
    }
    // First source pixel s with floor((2s + 1) * dst / (2 * src)) >= d.
    auto firstOf = [&](I64 dd) {
        // Solving floor((2s + 1) * dst / (2 * src)) >= d for s gives s >= (2 * d * src - dst) / (2
        // * dst), rounded up.
        const __int128 num = static_cast<__int128>(2) * dd * src - dst;
        const __int128 den = static_cast<__int128>(2) * dst;
        return -FloorDiv(-num, den); // ceil
    };
    // A run ends just before the next pixel's first. Shrinking 5 source pixels to 2, firstOf gives
    // 0, 2 and 5, so d = 0 takes 0..1 and d = 1 takes 2..4.
    return { std::max<I64>(firstOf(d), 0), firstOf(d + 1) - 1 };
}

// Row-major decode of a DIB into a colour image; false when the buffer does not hold it.
bool DecodeDib(const DibView& dib, Image& out)
{
    // Only 1, 4, 8, 24 and 32 bits per pixel are read; the first three index the colour table.
    const int bits = dib.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return false;
    // A negative height marks rows stored top-down. A zero height, a non-positive width or a side
    // over MaxSide is refused.
    if (dib.width <= 0 || dib.width > Image::MaxSide || dib.height == 0 || dib.height < -Image::MaxSide
        || dib.height > Image::MaxSide)
        return false;
    const int rows = dib.height < 0 ? -dib.height : dib.height;
    // Each stored row is padded to whole 4-byte words: 3 pixels at 24 bits are 72 bits, so (72 +
    // 31) / 32 = 3 words, or 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(dib.width) * bits + 31) / 32) * 4;
    if (dib.bits.size() < stride * static_cast<std::size_t>(rows))
        return false;
    out = Image(dib.width, rows);
    if (out.IsEmpty())
        return false;
    // An index past the end of the colour table reads as black.
    auto tableColour
        = [&](std::size_t index) { return index < dib.colourTable.size() ? dib.colourTable[index] : Black; };
    for (int row = 0; row < rows; ++row) {
        // With a positive height, the first stored row is the bottom of the picture.
        const int y = dib.height > 0 ? rows - 1 - row : row;
        const std::span<const std::uint8_t> line
            = dib.bits.subspan(static_cast<std::size_t>(row) * stride, stride);
        for (int x = 0; x < dib.width; ++x) {
            const std::size_t ux = static_cast<std::size_t>(x);
            Colour c = Black;
            switch (bits) {
            case 1:
                // The leftmost pixel sits in the byte's high bit, and at 4 bits in the high
                // nibble.
                c = tableColour((line[ux / 8] >> (7 - ux % 8)) & 1u);
                break;
            case 4:
                c = tableColour(ux % 2 == 0 ? line[ux / 2] >> 4 : line[ux / 2] & 0x0Fu);
                break;
            case 8:
                c = tableColour(line[ux]);
                break;
            case 24:
                // Stored bytes run blue, green, red.
                c = Rgb(line[ux * 3 + 2], line[ux * 3 + 1], line[ux * 3]);
                break;
            default:
                // Only 32 bits reach here; the fourth byte of each pixel is not read.
                c = Rgb(line[ux * 4 + 2], line[ux * 4 + 1], line[ux * 4]);
                break;
            }
            out.SetPixel(x, y, c);
        }
    }
    return true;
}

} // namespace

// Draws a source rectangle of an image stretched onto a destination rectangle, both already in
// device pixels. With no op, white results are skipped so the destination shows through.
// srcBkColour decides which colour pixels turn white when drawing into a monochrome image.
void Dc::StretchFrom(I64 x, I64 y, I64 width, I64 height, const Image& src, I64 xSrc, I64 ySrc, I64 srcWidth,
    I64 srcHeight, Colour srcBkColour, std::optional<RasterOp> op)
{
    const Rect clip = DeviceClip();
    if (clip.IsEmpty() || src.IsEmpty() || width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    // Blitting an image onto itself reads from a copy taken first.
    if (&src == image_) {
        const Image copy = src;
        StretchFrom(x, y, width, height, copy, xSrc, ySrc, srcWidth, srcHeight, srcBkColour, op);
        return;
    }
    // The destination rectangle cut to the clip; only its columns and rows are visited below.
    const I64 dxFirst = std::max<I64>(x, clip.left);
    const I64 dxEnd = std::min<I64>(x + width, clip.right);
    const I64 dyFirst = std::max<I64>(y, clip.top);
    const I64 dyEnd = std::min<I64>(y + height, clip.bottom);
    if (dxFirst >= dxEnd || dyFirst >= dyEnd)
        return;

    // An unstretched copy between colour images copies rows (a view's whole composed picture
    // goes to its surface this way on every paint), a transparent one the rows' non-white pixels;
    // pixels beyond the source stay as they were. When changes are kept, each pixel is compared.
    if ((!op || *op == RasterOp::SrcCopy) && srcWidth == width && srcHeight == height && !src.IsMonochrome()
        && !image_->IsMonochrome()) {
        // Source columns matching the clipped destination, cut to the image. With xSrc = -2 and x
        // inside the clip, the first two destination columns have no source and are left alone.
        const I64 sxFirst = std::max<I64>(xSrc + (dxFirst - x), 0);
        const I64 sxEnd = std::min<I64>(xSrc + (dxEnd - x), src.Width());
        if (sxFirst >= sxEnd)
            return;
        const std::span<const std::uint32_t> from = src.Words();
        for (I64 dy = dyFirst; dy < dyEnd; ++dy) {
            const I64 sy = ySrc + (dy - y);
            if (sy < 0 || sy >= src.Height())
                continue;
            const auto row = from.begin() + static_cast<std::ptrdiff_t>(sy * src.Width());
            // The destination column of sxFirst, to the right of dxFirst when the source began
            // left of the image.
            const I64 dxStart = sxFirst - xSrc + x;
            std::uint32_t* to = &Word(dxStart, dy);
            if (changed_ && op) {
                // The row is copied when it differs, and the part that differs is noted.
                I64 first = -1;
                I64 last = -1;
                for (I64 k = 0; k < sxEnd - sxFirst; ++k)
                    if (to[k] != row[static_cast<std::ptrdiff_t>(sxFirst + k)]) {
                        first = first < 0 ? k : first;
                        last = k;
                    }
                if (first >= 0) {
                    std::copy(row + static_cast<std::ptrdiff_t>(sxFirst + first),
                        row + static_cast<std::ptrdiff_t>(sxFirst + last + 1), to + first);
                    // Only the differing span is written and reported to Changed, so an unchanged
                    // row costs one compare and no report.
                    Changed(dxStart + first, dy, dxStart + last + 1, dy + 1);
                }
                continue;
            }
            // A transparent blit while changes are kept writes each non-white word through Store
            // rather than directly.
            if (changed_) {
                for (I64 sx = sxFirst; sx < sxEnd; ++sx) {
                    const std::uint32_t word = row[static_cast<std::ptrdiff_t>(sx)];
                    if (word != WhiteWord)
                        Store(dxStart + (sx - sxFirst), dy, word);
                }
                continue;
            }
            if (op) {
                std::copy(
                    row + static_cast<std::ptrdiff_t>(sxFirst), row + static_cast<std::ptrdiff_t>(sxEnd), to);
                continue;
            }
            for (I64 sx = sxFirst; sx < sxEnd; ++sx, ++to) {
                const std::uint32_t word = row[static_cast<std::ptrdiff_t>(sx)];
                if (word != WhiteWord)
                    *to = word;
            }
        }
        return;
    }

    // In BlackOnWhite mode, a shrunk pixel is the bitwise AND of all the source pixels it covers
    // instead of a single sampled one.
    const bool andDropped = stretchMode_ == StretchMode::BlackOnWhite;
    // Source runs in absolute source pixels, cut to the source image; empty when outside.
    auto runs = [&](I64 first, I64 end, I64 origin, I64 dst, I64 srcOrigin, I64 srcSize, I64 limit) {
        std::vector<SourceRun> out;
        out.reserve(static_cast<std::size_t>(end - first));
        for (I64 d = first; d < end; ++d) {
            // The relative run is cut to the requested source size, then moved to absolute pixels
            // and cut to the image. A run left with first > last lies outside, and its destination
            // pixel is skipped.
            SourceRun r = RunFor(d - origin, dst, srcSize, andDropped);
            r.last = std::min(r.last, srcSize - 1);
            out.push_back(
                { std::max<I64>(srcOrigin + r.first, 0), std::min<I64>(srcOrigin + r.last, limit - 1) });
        }
        return out;
    };
    const std::vector<SourceRun> columns = runs(dxFirst, dxEnd, x, width, xSrc, srcWidth, src.Width());
    const std::vector<SourceRun> rows = runs(dyFirst, dyEnd, y, height, ySrc, srcHeight, src.Height());

    const bool srcMono = src.IsMonochrome();
    const bool dstMono = image_->IsMonochrome();
    // Only the low 24 bits of the source background are compared.
    const std::uint32_t srcBkWord = Image::ToWord(srcBkColour & 0xFFFFFFu);
    const std::uint32_t bkWord = Image::ToWord(bkColour_);
    const std::uint32_t textWord = Image::ToWord(textColour_);
    // Monochrome to colour: white becomes the background colour and anything else the text colour.
    // Colour to monochrome: the source background becomes white and anything else black. Images of
    // the same kind pass unchanged.
    auto convert = [&](std::uint32_t w) {
        if (srcMono && !dstMono)
            return w == WhiteWord ? bkWord : textWord;
        if (!srcMono && dstMono)
            return w == srcBkWord ? WhiteWord : BlackWord;
        return w;
    };
    const std::span<const std::uint32_t> srcWords = src.Words();
    auto srcAt = [&](I64 sx, I64 sy) { return srcWords[static_cast<std::size_t>(sy * src.Width() + sx)]; };

    for (I64 dy = dyFirst; dy < dyEnd; ++dy) {
        const SourceRun& rowRun = rows[static_cast<std::size_t>(dy - dyFirst)];
        if (rowRun.first > rowRun.last)
            continue;
        for (I64 dx = dxFirst; dx < dxEnd; ++dx) {
            const SourceRun& colRun = columns[static_cast<std::size_t>(dx - dxFirst)];
            if (colRun.first > colRun.last)
                continue;
            // All bits set, so ANDing a one-pixel run yields that pixel.
            std::uint32_t s = 0xFFFFFFFFu;
            for (I64 sy = rowRun.first; sy <= rowRun.last; ++sy)
                for (I64 sx = colRun.first; sx <= colRun.last; ++sx)
                    s &= convert(srcAt(sx, sy));
            // Transparent: a white result leaves the destination as it was.
            if (!op) {
                if (s != WhiteWord)
                    Store(dx, dy, s);
            } else {
                // The op combines the run's result with the current destination word.
                Store(dx, dy, ApplyRasterOp(*op, s, Word(dx, dy)));
            }
        }
    }
}

void Dc::BitBlt(int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, RasterOp op)
{
    StretchBlt(x, y, width, height, src, xSrc, ySrc, width, height, op);
}

void Dc::StretchBlt(int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, int srcWidth,
    int srcHeight, RasterOp op)
{
    if (!src.image_)
        return;
    // Each point goes through its own Dc's DevX and DevY, and the source Dc's background colour
    // drives colour-to-monochrome conversion.
    StretchFrom(DevX(x), DevY(y), width, height, *src.image_, src.DevX(xSrc), src.DevY(ySrc), srcWidth,
        srcHeight, src.bkColour_, op);
}

void Dc::BitBlt(int x, int y, int width, int height, const Image& src, int xSrc, int ySrc, RasterOp op)
{
    // An Image source is addressed in its own pixels, untranslated, with white as its background
    // colour.
    StretchFrom(DevX(x), DevY(y), width, height, src, xSrc, ySrc, width, height, White, op);
}

void Dc::StretchBlt(int x, int y, int width, int height, const Image& src, int xSrc, int ySrc, int srcWidth,
    int srcHeight, RasterOp op)
{
    StretchFrom(DevX(x), DevY(y), width, height, src, xSrc, ySrc, srcWidth, srcHeight, White, op);
}

void Dc::StretchBltWhiteTransparent(
    int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, int srcWidth, int srcHeight)
{
    if (!src.image_)
        return;
    StretchFrom(DevX(x), DevY(y), width, height, *src.image_, src.DevX(xSrc), src.DevY(ySrc), srcWidth,
        srcHeight, src.bkColour_, std::nullopt);
}

void Dc::StretchBltWhiteTransparent(
    int x, int y, int width, int height, const Image& src, int xSrc, int ySrc, int srcWidth, int srcHeight)
{
    StretchFrom(DevX(x), DevY(y), width, height, src, xSrc, ySrc, srcWidth, srcHeight, White, std::nullopt);
}

// Returns the number of decoded rows, or 0 when the DIB cannot be decoded; the DIB is decoded even
// when there is no image to draw on.
int Dc::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
    const DibView& dib, RasterOp op)
{
    Image picture;
    if (!DecodeDib(dib, picture))
        return 0;
    if (image_)
        StretchFrom(DevX(x), DevY(y), width, height, picture, xSrc, ySrc, srcWidth, srcHeight, White, op);
    return picture.Height();
}

} // namespace platform
