// A device context over an Image with the pixel rules the drawing code was written for:
// rectangles and ellipses leave out their right and bottom edge, a line leaves out its end
// point, each figure touches a pixel once (so NOT-XOR drawn twice restores the image), blits
// with raster ops and stretch modes, monochrome conversions, a flood fill and text.
// Coordinates are logical: device = logical - window origin + viewport origin. Cheap to make.
#pragma once

#include "platform/drawing/Colour.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Dash patterns of 1-px pens, restarted at each line and rectangle: dot 3 on 3 off, dash 18 on
// 6 off; the gaps take the background colour when the background mode is opaque. Wider pens,
// ellipses and arcs draw solid.
enum class PenStyle { Solid, Dash, Dot };

// Widths below 1 count as 1, above MaxPenWidth as MaxPenWidth.
inline constexpr int MaxPenWidth = 64;

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1; // a wider pen is a square centred on the 1-px path, reaching width/2 up and left
    Colour colour = Black;
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null };

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Colour colour = White;
    static constexpr Brush SolidBrush(Colour c) { return { BrushStyle::Solid, c }; }
    static constexpr Brush Hollow() { return { BrushStyle::Null, White }; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// How pen and brush pixels meet the pixels beneath (SetROP2).
enum class Rop2 { CopyPen, XorPen, NotXorPen };

// Raster operations of the blits: source S, destination D.
enum class RasterOp {
    SrcCopy, // S
    SrcAnd, // S & D
    SrcPaint, // S | D
    SrcInvert, // S ^ D
    NotSrcCopy, // ~S
};

// Shrinking: ColorOnColor keeps one sampled pixel, BlackOnWhite ANDs every source pixel that
// falls on the destination pixel. Enlarging samples in both modes. A source pixel s lands on
// destination pixel floor((2s + 1) * dst / (2 * src)); a destination pixel d samples
// floor((2d + 1) * src / (2 * dst)).
enum class StretchMode { BlackOnWhite, ColorOnColor };

enum class BkMode { Transparent, Opaque };

// SetTextAlign flags: one horizontal and one vertical choice, or-ed.
namespace TextAlign {
inline constexpr unsigned Left = 0;
inline constexpr unsigned Right = 2;
inline constexpr unsigned Center = 6;
inline constexpr unsigned Top = 0;
inline constexpr unsigned Bottom = 8;
inline constexpr unsigned Baseline = 24;
} // namespace TextAlign

enum class FloodFillType {
    Surface, // fill the region of the given colour
    Border, // fill the region bounded by the given colour
};

// A device-independent bitmap as a file or a program holds it: rows padded to 4 bytes,
// bottom-up when height > 0, top-down when height < 0; 1, 4 and 8 bits index the colour table,
// 24 and 32 bits are B, G, R (, unused) bytes.
struct DibView {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::span<const Colour> colourTable;
    std::span<const std::uint8_t> bits;
};

class Dc {
public:
    // A memory context with nothing selected: every drawing call does nothing.
    Dc() = default;
    explicit Dc(Image& image);

    // Select another image; gives the previous one (nullptr when none). The origins, clip,
    // objects and modes stay.
    Image* SelectImage(Image* image);
    Image* GetImage() const { return image_; }

    // Keeps the device rectangle of every pixel a drawing call changed (one that already had
    // the colour it is given is not changed) growing `changed`, which starts empty; nothing
    // stops keeping it.
    void TrackChanges(Rect* changed) { changed_ = changed; }

    // Origins and clip.
    Point SetViewportOrg(Point p);
    Point SetWindowOrg(Point p);
    Point GetViewportOrg() const { return viewportOrg_; }
    Point GetWindowOrg() const { return windowOrg_; }
    Point LpToDp(Point p) const;
    Point DpToLp(Point p) const;
    // In device pixels; nothing for the whole image.
    void SetClipRect(std::optional<Rect> deviceRect) { clip_ = deviceRect; }
    std::optional<Rect> GetClipRect() const { return clip_; }
    // The drawable area in logical coordinates.
    Rect GetClipBox() const;

    // Objects and modes. Each Select gives the previous one back for restoring.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    Font SelectFont(const Font& font);
    const Pen& GetPen() const { return pen_; }
    const Brush& GetBrush() const { return brush_; }
    const Font& GetFont() const { return font_; }
    Rop2 SetRop2(Rop2 mode);
    Rop2 GetRop2() const { return rop2_; }
    StretchMode SetStretchBltMode(StretchMode mode);
    StretchMode GetStretchBltMode() const { return stretchMode_; }
    Colour SetBkColor(Colour c);
    Colour GetBkColor() const { return bkColour_; }
    Colour SetTextColor(Colour c);
    Colour GetTextColor() const { return textColour_; }
    BkMode SetBkMode(BkMode mode);
    BkMode GetBkMode() const { return bkMode_; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return textAlign_; }

    // Pixels. GetPixel gives ClrInvalid outside the image or the clip; SetPixel gives the colour
    // stored, or ClrInvalid when nothing was.
    Colour SetPixel(int x, int y, Colour c);
    Colour GetPixel(int x, int y) const;

    // Lines with the pen and ROP2; LineTo leaves its end point unpainted and moves there.
    Point MoveTo(int x, int y);
    void LineTo(int x, int y);
    Point GetCurrentPosition() const { return current_; }

    // Figures with pen outline and brush interior, pen and brush through ROP2; they cover
    // left..right-1 by top..bottom-1 (reversed corners are swapped).
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // The outline of the ellipse counterclockwise from the start radial to the end one; equal
    // radials give the whole outline.
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

    // The given brush, no pen, no ROP2.
    void FillRect(const Rect& r, const Brush& brush);
    // A 1-px border of the given brush around left..right-1 by top..bottom-1.
    void FrameRect(const Rect& r, const Brush& brush);

    // Blits. Zero or negative sizes draw nothing; pixels whose source falls outside the source
    // image are left alone. Colour to monochrome: the source context's background colour
    // becomes white (1), anything else black (0). Monochrome to colour: white becomes this
    // context's background colour, black its text colour.
    void BitBlt(int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, RasterOp op);
    void StretchBlt(int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, int srcWidth,
        int srcHeight, RasterOp op);
    // An image as the source, as if selected into a fresh memory context.
    void BitBlt(int x, int y, int width, int height, const Image& src, int xSrc, int ySrc, RasterOp op);
    void StretchBlt(int x, int y, int width, int height, const Image& src, int xSrc, int ySrc, int srcWidth,
        int srcHeight, RasterOp op);
    // Stretched by this context's stretch mode, then every pixel that is exactly white leaves
    // the destination as it was and every other one is copied.
    void StretchBltWhiteTransparent(
        int x, int y, int width, int height, const Dc& src, int xSrc, int ySrc, int srcWidth, int srcHeight);
    void StretchBltWhiteTransparent(int x, int y, int width, int height, const Image& src, int xSrc, int ySrc,
        int srcWidth, int srcHeight);
    // A DIB drawn into the context; the source rectangle counts from the picture's top-left
    // corner as it looks. Gives the number of rows of the picture, or 0 when the DIB does not
    // hold together (sizes, bit count, buffer length), in which case nothing is drawn.
    int StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
        const DibView& dib, RasterOp op);

    // Scanline flood fill with the current brush over 4-connected pixels inside the clip.
    // False, with nothing drawn, when the seed is outside, does not belong to the region, or
    // the brush is hollow. Filling a region with its own colour changes nothing.
    bool ExtFloodFill(int x, int y, Colour colour, FloodFillType type);

    // Text with the current font, colour, alignment and background mode; an opaque background
    // fills the text cell with the background colour first. Centred text starts extent / 2
    // (rounded down) left of x; baseline and bottom alignment move the cell up by the ascent
    // or the cell height.
    void TextOut(int x, int y, std::string_view text);
    Size GetTextExtent(std::string_view text) const;
    TextMetrics GetTextMetrics() const;

private:
    Rect DeviceClip() const;
    long long DevX(int x) const { return static_cast<long long>(x) - windowOrg_.x + viewportOrg_.x; }
    long long DevY(int y) const { return static_cast<long long>(y) - windowOrg_.y + viewportOrg_.y; }
    std::uint32_t& Word(long long x, long long y);
    // Stores a pixel word, noting the pixel when it changes.
    void Store(long long x, long long y, std::uint32_t word)
    {
        std::uint32_t& d = Word(x, y);
        if (d == word)
            return;
        d = word;
        if (changed_)
            Changed(x, y, x + 1, y + 1);
    }
    void Changed(long long left, long long top, long long right, long long bottom);
    // Compares the words of a device rectangle with a copy taken before drawing on it.
    std::vector<std::uint32_t> Snapshot(const Rect& area);
    void NoteChanges(const Rect& area, const std::vector<std::uint32_t>& before);
    std::uint32_t DeviceWord(Colour c) const;
    // What the gaps of a styled pen paint: the background colour when opaque.
    std::optional<std::uint32_t> GapWord() const;
    void PutRop2(long long x, long long y, std::uint32_t word);
    void DrawLineDevice(long long x0, long long y0, long long x1, long long y1);
    void DrawEllipseDevice(long long left, long long top, long long right, long long bottom, bool arc,
        double startAngle, double endAngle);
    // The stretch core of every blit: nothing for op means white-transparent.
    void StretchFrom(long long x, long long y, long long width, long long height, const Image& src,
        long long xSrc, long long ySrc, long long srcWidth, long long srcHeight, Colour srcBkColour,
        std::optional<RasterOp> op);

    Image* image_ = nullptr;
    Rect* changed_ = nullptr;
    Point viewportOrg_ {};
    Point windowOrg_ {};
    std::optional<Rect> clip_;
    Pen pen_ {};
    Brush brush_ {};
    Font font_ {};
    Rop2 rop2_ = Rop2::CopyPen;
    StretchMode stretchMode_ = StretchMode::BlackOnWhite;
    Colour bkColour_ = White;
    Colour textColour_ = Black;
    BkMode bkMode_ = BkMode::Opaque;
    unsigned textAlign_ = TextAlign::Left | TextAlign::Top;
    Point current_ {};
};

} // namespace platform
