/*
 * Draws figures into an Image through a Dc. Each public call turns logical coordinates into 64-bit
 * device ones with DevX and DevY, so large origins cannot overflow. It limits the work to
 * DeviceClip and writes pixel words through Store, or through PutRop2, which applies the ROP2
 * mode. Store records each pixel that really changes when TrackChanges has given a rectangle. A
 * 1-px pen visits each pixel of a line or rectangle outline once and paints it directly. A wider
 * pen first marks squares into a PixelMask and then paints the marked pixels once, so overlapping
 * squares never hit a pixel twice and XOR drawing stays reversible. Colours become words through
 * DeviceWord, which on a monochrome image first picks black or white.
 */
#include "platform/drawing/Dc.h"
#include "platform/drawing/DcArithmetic.h"

#include "platform/drawing/PixelMask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace platform {

namespace {

using internal::FloorDiv;
using internal::I64;

// The XOR modes combine only the colour bits; their result always carries this top byte, whatever
// the two inputs held there.
constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr std::uint32_t RgbBits = 0x00FFFFFFu;

// CopyPen gives the pen word unchanged. XOR of pen 0x0000FF over 0x00FF00 gives 0x00FFFF with the
// top byte set. Drawing the same pen twice with NotXorPen gives ~(p ^ ~(p ^ d)) = d in the colour
// bits, so the image comes back.
std::uint32_t ApplyRop2(Rop2 op, std::uint32_t pen, std::uint32_t dst)
{
    switch (op) {
    case Rop2::XorPen:
        return Opaque | ((pen ^ dst) & RgbBits);
    case Rop2::NotXorPen:
        return Opaque | (~(pen ^ dst) & RgbBits);
    case Rop2::CopyPen:
        break;
    }
    return pen;
}

// The index counts from 0 at the start of the path, so the pattern restarts with each figure. Dot
// is on at indexes 0-2 and off at 3-5; Dash is on at 0-17 and off at 18-23.
bool PatternOn(PenStyle style, I64 index)
{
    switch (style) {
    case PenStyle::Dot:
        return index % 6 < 3;
    case PenStyle::Dash:
        return index % 24 < 18;
    case PenStyle::Solid:
        break;
    }
    return true;
}

// The offsets a pen of the given width covers around a path pixel: [p - Before, p + After].
struct PenReach {
    int width;
    int before;
    int after;
};

// The width is clamped to 1..MaxPenWidth, and before + after + 1 always equals it. Width 4 gives
// before 2 and after 1, so it covers p-2..p+1; width 3 covers p-1..p+1.
PenReach ReachOf(const Pen& pen)
{
    const int w = std::clamp(pen.width, 1, MaxPenWidth);
    return { w, w / 2, (w - 1) / 2 };
}

// Widens the clip so that path pixels just outside it, whose pen square still reaches in, are
// visited.
Rect Grown(const Rect& r, int by)
{
    return { r.left - by, r.top - by, r.right + by, r.bottom + by };
}

// The part of clip inside [l, r) x [t, b), which may lie far outside the int range.
Rect ClippedTo(const Rect& clip, I64 l, I64 t, I64 r, I64 b)
{
    // Each edge is clamped into the clip while still 64-bit, so the narrowing to int cannot wrap;
    // a crossed result becomes the empty Rect.
    const Rect area { static_cast<int>(std::clamp<I64>(l, clip.left, clip.right)),
        static_cast<int>(std::clamp<I64>(t, clip.top, clip.bottom)),
        static_cast<int>(std::clamp<I64>(r, clip.left, clip.right)),
        static_cast<int>(std::clamp<I64>(b, clip.top, clip.bottom)) };
    return area.IsEmpty() ? Rect {} : area;
}

bool Inside(const Rect& r, I64 x, I64 y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Visits each pixel of the 1-px outline of [l, r) x [t, b) once, with its place along the
// closed path (clockwise from the top-left corner), limited to the rows and columns of area.
template <typename Visit> void ForEachRectOutline(I64 l, I64 t, I64 r, I64 b, const Rect& area, Visit visit)
{
    const I64 w = r - l;
    const I64 h = b - t;
    if (w <= 0 || h <= 0 || area.IsEmpty())
        return;
    auto xs = [&](I64 from, I64 to) { // inclusive range clipped to the area's columns
        return std::pair<I64, I64> { std::max<I64>(from, area.left), std::min<I64>(to, area.right - 1) };
    };
    auto ys = [&](I64 from, I64 to) {
        return std::pair<I64, I64> { std::max<I64>(from, area.top), std::min<I64>(to, area.bottom - 1) };
    };
    auto rowInside = [&](I64 y) { return y >= area.top && y < area.bottom; };
    auto colInside = [&](I64 x) { return x >= area.left && x < area.right; };
    // Index example for w = h = 3: top row 0,1,2; right column (below the corner) 3,4; bottom row
    // right to left 5,6; left column 7. That is 8 pixels, each corner visited once.
    if (h == 1 || w == 1) {
        // A single row or column: the path runs along it once.
        if (h == 1 && rowInside(t)) {
            auto [x0, x1] = xs(l, r - 1);
            for (I64 x = x0; x <= x1; ++x)
                visit(x, t, x - l);
        } else if (h != 1 && colInside(l)) {
            auto [y0, y1] = ys(t, b - 1);
            for (I64 y = y0; y <= y1; ++y)
                visit(l, y, y - t);
        }
        return;
    }
    if (rowInside(t)) {
        auto [x0, x1] = xs(l, r - 1);
        for (I64 x = x0; x <= x1; ++x)
            visit(x, t, x - l);
    }
    if (colInside(r - 1)) {
        auto [y0, y1] = ys(t + 1, b - 1);
        for (I64 y = y0; y <= y1; ++y)
            visit(r - 1, y, (w - 1) + (y - t));
    }
    if (rowInside(b - 1)) {
        auto [x0, x1] = xs(l, r - 2);
        for (I64 x = x1; x >= x0; --x)
            visit(x, b - 1, (w - 1) + (h - 1) + (r - 1 - x));
    }
    if (colInside(l)) {
        auto [y0, y1] = ys(t + 1, b - 2);
        for (I64 y = y1; y >= y0; --y)
            visit(l, y, 2 * (w - 1) + (h - 1) + (b - 1 - y));
    }
}

// The pixels of one row of an ellipse inscribed in [l, r) x [t, b): those whose centre lies
// inside the ellipse through the box's outer edges; never empty, so the figure touches all
// four sides. Inclusive columns.
struct RowSpan {
    I64 first;
    I64 last;
};

// Example for box 0..4 by 0..4, row 0: a = bh = 2, dy = -1.5, q = -0.75, halfWidth = 1.32. The row
// spans columns ceil(0.18) = 1 to floor(2.82) = 2.
RowSpan EllipseRow(I64 l, I64 t, I64 r, I64 b, I64 y)
{
    const double a = static_cast<double>(r - l) / 2.0;
    const double bh = static_cast<double>(b - t) / 2.0;
    const double dy = (static_cast<double>(y - t) + 0.5) - bh;
    const double q = dy / bh;
    const double halfWidth = a * std::sqrt(std::max(0.0, 1.0 - q * q));
    // Column x (relative to l) is inside when |x + 0.5 - a| <= halfWidth.
    I64 first = static_cast<I64>(std::ceil(a - halfWidth - 0.5 - 1e-9));
    // The 1e-9 counts centres that lie exactly on the ellipse as inside despite rounding. When a
    // thin row comes out empty, the middle column is used for odd widths (w 5 gives 2..2) and the
    // middle two for even widths (w 4 gives 1..2).
    I64 last = static_cast<I64>(std::floor(a + halfWidth - 0.5 + 1e-9));
    const I64 w = r - l;
    if (first > last) {
        first = (w - 1) / 2;
        last = w / 2;
    }
    return { l + std::max<I64>(first, 0), l + std::min<I64>(last, w - 1) };
}

// The result lies in [0, 2π): 0 points right and π/2 points up. A point straight above the centre
// (dx 0, dy -5) gives atan2(5, 0) = π/2.
double AngleOf(double dx, double dy)
{
    // Counterclockwise on the screen, where y grows downwards.
    double angle = std::atan2(-dy, dx);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    return angle;
}

// Reduces the difference to [0, 2π). From 3π/2 to π/2 the difference is -π, which becomes π.
double CounterclockwiseFrom(double from, double to)
{
    double d = to - from;
    while (d < 0)
        d += 2 * std::numbers::pi;
    while (d >= 2 * std::numbers::pi)
        d -= 2 * std::numbers::pi;
    return d;
}

} // namespace

Dc::Dc(Image& image)
    : image_(&image)
{
}

Image* Dc::SelectImage(Image* image)
{
    return std::exchange(image_, image);
}

Point Dc::SetViewportOrg(Point p)
{
    return std::exchange(viewportOrg_, p);
}
Point Dc::SetWindowOrg(Point p)
{
    return std::exchange(windowOrg_, p);
}

namespace {
// Clamps to the int range so that a far origin pins a point at INT_MIN or INT_MAX instead of
// wrapping.
int Saturated(I64 v)
{
    return static_cast<int>(
        std::clamp<I64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

Point Dc::LpToDp(Point p) const
{
    return { Saturated(DevX(p.x)), Saturated(DevY(p.y)) };
}

// Inverse of DevX and DevY. With window origin (10, 0) and viewport origin (0, 0), device x 0 is
// logical x 10.
Point Dc::DpToLp(Point p) const
{
    return { Saturated(static_cast<I64>(p.x) + windowOrg_.x - viewportOrg_.x),
        Saturated(static_cast<I64>(p.y) + windowOrg_.y - viewportOrg_.y) };
}

// Empty without an image. Otherwise the stored clip, normalised, is intersected with the image
// bounds; the drawing loops index Word only at pixels inside this rectangle.
Rect Dc::DeviceClip() const
{
    if (!image_ || image_->IsEmpty())
        return {};
    const Rect bounds { 0, 0, image_->Width(), image_->Height() };
    return clip_ ? bounds.Intersected(clip_->Normalized()) : bounds;
}

// The mapping is a pure translation, so the device width and height carry over unchanged from the
// converted top-left corner.
Rect Dc::GetClipBox() const
{
    const Rect d = DeviceClip();
    if (d.IsEmpty())
        return {};
    const Point lt = DpToLp({ d.left, d.top });
    return { lt.x, lt.y, Saturated(static_cast<I64>(lt.x) + d.Width()),
        Saturated(static_cast<I64>(lt.y) + d.Height()) };
}

Pen Dc::SelectPen(const Pen& pen)
{
    return std::exchange(pen_, pen);
}
Brush Dc::SelectBrush(const Brush& brush)
{
    return std::exchange(brush_, brush);
}
Font Dc::SelectFont(const Font& font)
{
    return std::exchange(font_, font);
}
Rop2 Dc::SetRop2(Rop2 mode)
{
    return std::exchange(rop2_, mode);
}
StretchMode Dc::SetStretchBltMode(StretchMode mode)
{
    return std::exchange(stretchMode_, mode);
}
Colour Dc::SetBkColor(Colour c)
{
    // The top byte is dropped, so ClrInvalid given here is stored as white 0xFFFFFF.
    return std::exchange(bkColour_, c & 0xFFFFFFu);
}
Colour Dc::SetTextColor(Colour c)
{
    return std::exchange(textColour_, c & 0xFFFFFFu);
}
BkMode Dc::SetBkMode(BkMode mode)
{
    return std::exchange(bkMode_, mode);
}
unsigned Dc::SetTextAlign(unsigned flags)
{
    return std::exchange(textAlign_, flags);
}

// Row-major index with no bounds check; callers pass only pixels inside DeviceClip.
std::uint32_t& Dc::Word(I64 x, I64 y)
{
    return image_->Words()[static_cast<std::size_t>(y * image_->Width() + x)];
}

// On a monochrome image Rgb(200, 100, 90) sums to 390, which is at least 383, so it is stored as
// white.
std::uint32_t Dc::DeviceWord(Colour c) const
{
    return Image::ToWord(image_ && image_->IsMonochrome() ? NearestMono(c) : c & 0xFFFFFFu);
}

// Nothing means the gaps of a dashed or dotted pen leave their pixels as they are.
std::optional<std::uint32_t> Dc::GapWord() const
{
    if (pen_.style == PenStyle::Solid || bkMode_ != BkMode::Opaque)
        return std::nullopt;
    return DeviceWord(bkColour_);
}

// Reads the destination, combines it with the word by the ROP2 mode, and stores through Store, so
// a pixel whose value stays the same is not noted.
void Dc::PutRop2(I64 x, I64 y, std::uint32_t word)
{
    Store(x, y, ApplyRop2(rop2_, word, Word(x, y)));
}

// The first area replaces the empty rectangle; later areas grow its bounding box. Callers pass
// pixels inside the image, so the int casts fit.
void Dc::Changed(I64 left, I64 top, I64 right, I64 bottom)
{
    if (!changed_)
        return;
    const Rect area { static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
        static_cast<int>(bottom) };
    if (changed_->IsEmpty()) {
        *changed_ = area;
        return;
    }
    changed_->left = std::min(changed_->left, area.left);
    changed_->top = std::min(changed_->top, area.top);
    changed_->right = std::max(changed_->right, area.right);
    changed_->bottom = std::max(changed_->bottom, area.bottom);
}

// Gives nothing when changes are not tracked, so untracked drawing pays nothing. The words are row
// by row, in the order NoteChanges reads them.
std::vector<std::uint32_t> Dc::Snapshot(const Rect& area)
{
    std::vector<std::uint32_t> words;
    if (!changed_ || area.IsEmpty())
        return words;
    words.reserve(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            words.push_back(Word(x, y));
    return words;
}

void Dc::NoteChanges(const Rect& area, const std::vector<std::uint32_t>& before)
{
    if (!changed_ || area.IsEmpty())
        return;
    // k walks the snapshot in the same row-major order; the size check stops at a shorter
    // snapshot.
    std::size_t k = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x, ++k)
            if (k < before.size() && before[k] != Word(x, y))
                Changed(x, y, x + 1, y + 1);
}

// Gives the colour read back from the stored word, which on a monochrome image is black or white
// rather than c.
Colour Dc::SetPixel(int x, int y, Colour c)
{
    const Rect clip = DeviceClip();
    const I64 dx = DevX(x);
    const I64 dy = DevY(y);
    if (dx < clip.left || dx >= clip.right || dy < clip.top || dy >= clip.bottom)
        return ClrInvalid;
    Store(dx, dy, DeviceWord(c));
    return Image::FromWord(Word(dx, dy));
}

Colour Dc::GetPixel(int x, int y) const
{
    const Rect clip = DeviceClip();
    const I64 dx = DevX(x);
    const I64 dy = DevY(y);
    if (dx < clip.left || dx >= clip.right || dy < clip.top || dy >= clip.bottom)
        return ClrInvalid;
    // The method is const, so it reads through Image::Pixel rather than Word.
    return image_->Pixel(static_cast<int>(dx), static_cast<int>(dy));
}

Point Dc::MoveTo(int x, int y)
{
    return std::exchange(current_, Point { x, y });
}

void Dc::LineTo(int x, int y)
{
    // The current position moves even when nothing is drawn, for example under an empty clip.
    DrawLineDevice(DevX(current_.x), DevY(current_.y), DevX(x), DevY(y));
    current_ = { x, y };
}

// Pixel i of n along the major axis; the minor coordinate is the nearest to the ideal line,
// halves going away from the start. The end point (i = n) is never drawn.
void Dc::DrawLineDevice(I64 x0, I64 y0, I64 x1, I64 y1)
{
    const Rect clip = DeviceClip();
    const I64 adx = x1 > x0 ? x1 - x0 : x0 - x1;
    const I64 ady = y1 > y0 ? y1 - y0 : y0 - y1;
    if (clip.IsEmpty() || (adx == 0 && ady == 0))
        return;
    const PenReach reach = ReachOf(pen_);
    // Ties go to x, so a 45° line steps along x. minorStep is irrelevant when minorSpan is 0.
    const bool xMajor = adx >= ady;
    const I64 n = xMajor ? adx : ady;
    const I64 minorSpan = xMajor ? ady : adx;
    const I64 major0 = xMajor ? x0 : y0;
    const I64 minor0 = xMajor ? y0 : x0;
    const I64 majorStep = (xMajor ? x1 - x0 : y1 - y0) > 0 ? 1 : -1;
    const I64 minorStep = (xMajor ? y1 - y0 : x1 - x0) >= 0 ? 1 : -1;
    // Only the steps whose pixel (with the pen around it) can reach the clip along the major axis.
    const I64 lo = (xMajor ? clip.left : clip.top) - reach.after;
    // lo and hi are padded by the pen reach. For a positive step the pixel major0 + i must satisfy
    // lo <= major0 + i < hi. For a negative step, major0 - i must lie in [lo, hi), which gives i
    // >= major0 - hi + 1. Example: a line from x 100 leftwards, clip right edge 50, 1-px pen:
    // first = 51, which is x 49. Only those steps are visited, however long the line runs outside
    // the clip.
    const I64 hi = (xMajor ? clip.right : clip.bottom) + reach.before; // exclusive
    I64 first = 0;
    I64 end = n;
    if (majorStep > 0) {
        first = std::max<I64>(first, lo - major0);
        end = std::min<I64>(end, hi - major0);
    } else {
        first = std::max<I64>(first, major0 - hi + 1);
        end = std::min<I64>(end, major0 - lo + 1);
    }
    if (first >= end)
        return;
    // The minor offset is floor((2·i·span + n) / (2n)), i.e. i·span/n rounded with halves going
    // up. For n 4, span 1: i 1 gives 0 and i 2 gives 1. __int128 keeps 2·i·span from overflowing
    // for far-off coordinates.
    auto pixelAt = [&](I64 i) {
        const I64 minor = minor0
            + minorStep
                * FloorDiv(static_cast<__int128>(2) * i * minorSpan + n, static_cast<__int128>(2) * n);
        const I64 major = major0 + majorStep * i;
        return xMajor ? std::pair { major, minor } : std::pair { minor, major };
    };
    const std::uint32_t pen = DeviceWord(pen_.colour);
    // The pattern index is i from the true start, not from first, so clipping does not shift the
    // dashes.
    if (reach.width == 1) {
        const std::optional<std::uint32_t> gap = GapWord();
        for (I64 i = first; i < end; ++i) {
            auto [x, y] = pixelAt(i);
            if (!Inside(clip, x, y))
                continue;
            if (PatternOn(pen_.style, i))
                PutRop2(x, y, pen);
            else if (gap)
                PutRop2(x, y, *gap);
        }
        return;
    }
    // The mask spans both end points grown by the pen reach, within the clip. Squares of
    // neighbouring path pixels overlap, and painting only marked pixels gives each pixel one
    // PutRop2; wide pens ignore the style.
    PixelMask mask(ClippedTo(clip, std::min(x0, x1) - reach.before, std::min(y0, y1) - reach.before,
        std::max(x0, x1) + reach.after + 1, std::max(y0, y1) + reach.after + 1));
    for (I64 i = first; i < end; ++i) {
        auto [x, y] = pixelAt(i);
        mask.MarkBlock(x - reach.before, y - reach.before, x + reach.after + 1, y + reach.after + 1);
    }
    mask.ForEachMarked([&](int x, int y) { PutRop2(x, y, pen); });
}

void Dc::Rectangle(int left, int top, int right, int bottom)
{
    const Rect clip = DeviceClip();
    I64 l = DevX(std::min(left, right));
    I64 r = DevX(std::max(left, right));
    I64 t = DevY(std::min(top, bottom));
    I64 b = DevY(std::max(top, bottom));
    // Corners are swapped, so l < r and t < b; a zero width or height draws nothing.
    if (clip.IsEmpty() || l == r || t == b)
        return;
    const PenReach reach = ReachOf(pen_);
    const std::uint32_t pen = DeviceWord(pen_.colour);
    std::optional<PixelMask> mask;
    if (reach.width == 1) {
        const std::optional<std::uint32_t> gap = GapWord();
        ForEachRectOutline(l, t, r, b, clip, [&](I64 x, I64 y, I64 index) {
            if (PatternOn(pen_.style, index))
                PutRop2(x, y, pen);
            else if (gap)
                PutRop2(x, y, *gap);
        });
    } else {
        mask.emplace(ClippedTo(clip, l - reach.before, t - reach.before, r + reach.after, b + reach.after));
        // The outline is walked over the clip grown by the pen width, so path pixels outside the
        // clip still mark their squares inside it.
        ForEachRectOutline(l, t, r, b, Grown(clip, reach.width), [&](I64 x, I64 y, I64) {
            mask->MarkBlock(x - reach.before, y - reach.before, x + reach.after + 1, y + reach.after + 1);
        });
        mask->ForEachMarked([&](int x, int y) { PutRop2(x, y, pen); });
    }
    if (brush_.style == BrushStyle::Null)
        return;
    const std::uint32_t brush = DeviceWord(brush_.colour);
    // The interior excludes the 1-px path: Rectangle(0, 0, 4, 4) fills 1..2 by 1..2, and a box 2
    // wide has no interior. Pixels a wide pen marked are skipped, so each pixel gets pen or brush,
    // not both.
    for (I64 y = std::max<I64>(t + 1, clip.top); y < std::min<I64>(b - 1, clip.bottom); ++y)
        for (I64 x = std::max<I64>(l + 1, clip.left); x < std::min<I64>(r - 1, clip.right); ++x)
            if (!(mask && mask->Test(x, y)))
                PutRop2(x, y, brush);
}

void Dc::Ellipse(int left, int top, int right, int bottom)
{
    DrawEllipseDevice(DevX(std::min(left, right)), DevY(std::min(top, bottom)), DevX(std::max(left, right)),
        DevY(std::max(top, bottom)), false, 0, 0);
}

// The angles are taken in logical coordinates, but the logical-to-device mapping is a pure
// translation, so they match the device angles computed in DrawEllipseDevice.
void Dc::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    const double cx = (static_cast<double>(left) + right) / 2.0;
    const double cy = (static_cast<double>(top) + bottom) / 2.0;
    const double start = AngleOf(xStart - cx, yStart - cy);
    const double end = AngleOf(xEnd - cx, yEnd - cy);
    DrawEllipseDevice(DevX(std::min(left, right)), DevY(std::min(top, bottom)), DevX(std::max(left, right)),
        DevY(std::max(top, bottom)), true, start, end);
}

void Dc::DrawEllipseDevice(I64 l, I64 t, I64 r, I64 b, bool arc, double startAngle, double endAngle)
{
    const Rect clip = DeviceClip();
    if (clip.IsEmpty() || l == r || t == b)
        return;
    const PenReach reach = ReachOf(pen_);
    const Rect reachable = Grown(clip, reach.width);
    // Rows of the box that can reach the clip, with one more on each side for the outline test.
    const I64 rowFirst = std::max<I64>(t, reachable.top);
    const I64 rowEnd = std::min<I64>(b, reachable.bottom);
    if (rowFirst >= rowEnd)
        return;
    const double cx = (static_cast<double>(l) + r) / 2.0;
    const double cy = (static_cast<double>(t) + b) / 2.0;
    // Radials that give angles within 1e-12 of each other draw the whole outline; otherwise a
    // pixel is on the arc when its centre's counterclockwise angle from the start is within the
    // sweep.
    const bool wholeOutline = !arc || std::abs(startAngle - endAngle) < 1e-12;
    const double sweep = CounterclockwiseFrom(startAngle, endAngle);
    auto onArc = [&](I64 x, I64 y) {
        if (wholeOutline)
            return true;
        const double angle = AngleOf(static_cast<double>(x) + 0.5 - cx, static_cast<double>(y) + 0.5 - cy);
        return CounterclockwiseFrom(startAngle, angle) <= sweep;
    };
    // Rows outside the box give the empty span {1, 0}, so every pixel of the first and last rows
    // counts as outline.
    auto spanOf = [&](I64 y) { return (y < t || y >= b) ? RowSpan { 1, 0 } : EllipseRow(l, t, r, b, y); };
    auto inSpan = [](const RowSpan& s, I64 x) { return x >= s.first && x <= s.last; };

    const std::uint32_t pen = DeviceWord(pen_.colour);
    const bool fill = !arc && brush_.style == BrushStyle::Solid;
    const std::uint32_t brush = DeviceWord(brush_.colour);
    std::optional<PixelMask> mask;
    if (reach.width > 1)
        mask.emplace(ClippedTo(clip, l - reach.before, t - reach.before, r + reach.after, b + reach.after));
    // A pixel is outline when it ends its row's span or has no figure pixel directly above or
    // below it, which makes a 1-px border.
    auto outline = [&](I64 x, I64 y, const RowSpan& above, const RowSpan& row, const RowSpan& below) {
        return x == row.first || x == row.last || !inSpan(above, x) || !inSpan(below, x);
    };

    // Pen pass; with a 1-px pen and a filled interior both go in one sweep.
    RowSpan above = spanOf(rowFirst - 1);
    // The three spans roll down one row per step, so the pen pass computes each row's EllipseRow
    // once. Only rows whose pen square can reach the clip are visited.
    RowSpan row = spanOf(rowFirst);
    for (I64 y = rowFirst; y < rowEnd; ++y) {
        const RowSpan below = spanOf(y + 1);
        const I64 xFirst = std::max<I64>(row.first, reachable.left);
        const I64 xLast = std::min<I64>(row.last, reachable.right - 1);
        for (I64 x = xFirst; x <= xLast; ++x) {
            const bool isOutline = outline(x, y, above, row, below);
            if (isOutline && onArc(x, y)) {
                if (mask)
                    mask->MarkBlock(
                        x - reach.before, y - reach.before, x + reach.after + 1, y + reach.after + 1);
                else if (Inside(clip, x, y))
                    PutRop2(x, y, pen);
            } else if (!isOutline && fill && !mask && Inside(clip, x, y)) {
                PutRop2(x, y, brush);
            }
        }
        above = row;
        row = below;
    }
    // With a wide pen the brush waits for this pass over the mask area. Marked pixels take the pen
    // and unmarked interior pixels the brush, so no pixel gets both.
    if (!mask)
        return;
    const Rect area = mask->Area();
    for (I64 y = area.top; y < area.bottom; ++y) {
        const RowSpan rowHere = spanOf(y);
        const RowSpan rowAbove = spanOf(y - 1);
        const RowSpan rowBelow = spanOf(y + 1);
        for (I64 x = area.left; x < area.right; ++x) {
            if (mask->Test(x, y))
                PutRop2(x, y, pen);
            else if (fill && inSpan(rowHere, x) && !outline(x, y, rowAbove, rowHere, rowBelow))
                PutRop2(x, y, brush);
        }
    }
}

// There is no ROP2 and no corner swap: a rectangle with left >= right or top >= bottom draws
// nothing. It covers left..right-1 by top..bottom-1.
void Dc::FillRect(const Rect& r, const Brush& brush)
{
    const Rect clip = DeviceClip();
    if (clip.IsEmpty() || brush.style == BrushStyle::Null)
        return;
    const std::uint32_t word = DeviceWord(brush.colour);
    const I64 l = std::max<I64>(DevX(r.left), clip.left);
    const I64 rr = std::min<I64>(DevX(r.right), clip.right);
    const I64 t = std::max<I64>(DevY(r.top), clip.top);
    const I64 b = std::min<I64>(DevY(r.bottom), clip.bottom);
    for (I64 y = t; y < b; ++y)
        for (I64 x = l; x < rr; ++x)
            Store(x, y, word);
}

// Reversed corners give w or h <= 0 in ForEachRectOutline, so nothing is drawn.
void Dc::FrameRect(const Rect& r, const Brush& brush)
{
    const Rect clip = DeviceClip();
    if (clip.IsEmpty() || brush.style == BrushStyle::Null)
        return;
    const std::uint32_t word = DeviceWord(brush.colour);
    ForEachRectOutline(DevX(r.left), DevY(r.top), DevX(r.right), DevY(r.bottom), clip,
        [&](I64 x, I64 y, I64) { Store(x, y, word); });
}

bool Dc::ExtFloodFill(int x, int y, Colour colour, FloodFillType type)
{
    const Rect clip = DeviceClip();
    const I64 sx = DevX(x);
    const I64 sy = DevY(y);
    if (brush_.style == BrushStyle::Null || sx < clip.left || sx >= clip.right || sy < clip.top
        || sy >= clip.bottom)
        return false;
    // The region is compared in device words, so on a monochrome image the target colour is first
    // reduced to black or white.
    const std::uint32_t target = DeviceWord(colour);
    auto inRegion
        = [&](std::uint32_t w) { return type == FloodFillType::Surface ? w == target : w != target; };
    if (!inRegion(Word(sx, sy)))
        return false;
    const std::uint32_t fill = DeviceWord(brush_.colour);
    // Filling a surface with its own colour would change nothing, so it stops here and reports
    // success.
    if (type == FloodFillType::Surface && fill == target)
        return true;

    // Scanline fill: each popped seed grows to its whole run, then seeds every run beside it.
    PixelMask done(clip);
    // done is needed in Border mode: filled pixels still differ from the border colour, and
    // without the mark they would be seeded again and again.
    auto open = [&](I64 px, I64 py) { return !done.Test(px, py) && inRegion(Word(px, py)); };
    std::vector<std::pair<I64, I64>> seeds { { sx, sy } };
    while (!seeds.empty()) {
        auto [px, py] = seeds.back();
        seeds.pop_back();
        if (!open(px, py))
            continue;
        I64 first = px;
        while (first > clip.left && open(first - 1, py))
            --first;
        I64 last = px;
        while (last + 1 < clip.right && open(last + 1, py))
            ++last;
        for (I64 cx = first; cx <= last; ++cx) {
            done.Mark(cx, py);
            Store(cx, py, fill);
        }
        // Each row above and below the run gets one seed at the left end of every open run, and
        // the seed is grown to its whole run when popped.
        for (I64 ny : { py - 1, py + 1 }) {
            if (ny < clip.top || ny >= clip.bottom)
                continue;
            bool inRun = false;
            for (I64 cx = first; cx <= last; ++cx) {
                const bool o = open(cx, ny);
                if (o && !inRun)
                    seeds.emplace_back(cx, ny);
                inRun = o;
            }
        }
    }
    return true;
}

} // namespace platform
