/*
 * Turns a requested face, size, weight and slant into a shared Font::Impl, and measures and draws
 * text with Qt from it. Create sorts the face with KindOf. The system face gives the default Font,
 * which resolves to one static record. Raster Courier becomes a fixed cell through MakeCell. Any
 * other face gets a Liberation family and the largest pixel size whose height fits, with metrics
 * read back by FillMetrics. Every QFont comes from MakeQFont, so measuring and drawing use the
 * same settings. Fixed-cell fonts step each code point by cellWidth in both Extent and DrawText;
 * proportional ones use Qt's advances.
 */
#include "platform/drawing/Font.h"

#include "platform/drawing/FontImpl.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {

namespace {

constexpr int DefaultCellHeight = 16;

// Built on first use and shared by every Font without an Impl. Its metrics, in field order, are
// height 16, ascent 13, descent 3, and average and maximum width 8.
const Font::Impl& SystemImpl()
{
    // The system font's 8 x 16 cell with a 13-pixel ascent; the glyphs are a bold monospace
    // face whose advance at 13 px is 8.
    static const Font::Impl impl = [] {
        Font::Impl f;
        f.face = "System";
        f.family = "DejaVu Sans Mono";
        f.pixelSize = 13;
        f.weight = FwBold;
        f.cellWidth = 8;
        f.glyphOffsetX = 0;
        f.metrics = { 16, 13, 3, 8, 8 };
        return f;
    }();
    return impl;
}

std::string Lower(std::string_view s)
{
    std::string out(s);
    // The unsigned char parameter keeps bytes above 127 valid input to tolower; only single-byte
    // case is folded.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

enum class Kind { System, RasterCourier, Sans, Serif, Mono };

// Case-insensitive exact match on the whole face name.
Kind KindOf(std::string_view face)
{
    const std::string f = Lower(face);
    if (f == "system")
        return Kind::System;
    if (f == "courier")
        return Kind::RasterCourier;
    if (f == "times new roman" || f == "times" || f == "ms serif" || f == "serif")
        return Kind::Serif;
    if (f == "courier new" || f == "lucida console" || f == "fixedsys" || f == "terminal" || f == "monospace")
        return Kind::Mono;
    // "MS Sans Serif", "Arial", "MS Shell Dlg", an empty face and anything unknown.
    return Kind::Sans;
}

QFont MakeQFont(const std::string& family, int pixelSize, int weight, bool italic)
{
    QFont f(QString::fromStdString(family));
    f.setPixelSize(std::max(1, pixelSize));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    f.setItalic(italic);
    f.setStyleStrategy(QFont::NoAntialias);
    // Crisp one-bit glyphs need the hinter; unhinted outlines lose thin strokes.
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

void FillMetrics(Font::Impl& f)
{
    const QFontMetrics fm(MakeQFont(f.family, f.pixelSize, f.weight, f.italic));
    f.metrics.ascent = fm.ascent();
    f.metrics.descent = fm.descent();
    // The cell height is ascent plus descent, with no leading added.
    f.metrics.height = fm.ascent() + fm.descent();
    f.metrics.aveCharWidth = fm.averageCharWidth();
    f.metrics.maxCharWidth = fm.maxWidth();
}

// A raster-like fixed cell of the given height: width 8/13 of it, glyphs from a monospace face
// as large as fits the cell.
void MakeCell(Font::Impl& f, int cellHeight)
{
    // For a 13-pixel cell: width lround(8.0) = 8, ascent lround(10.0) = 10, descent 3. For 16:
    // width 10, ascent 12, descent 4.
    const int height = std::clamp(cellHeight, 6, 256);
    const int width = std::max(4, static_cast<int>(std::lround(height * 8.0 / 13.0)));
    f.family = "Liberation Mono";
    f.cellWidth = width;
    int size = 1;
    // Every size up to the height is tried and the last that fits is kept: its 'M' must fit the
    // cell width, and its ascent + descent may exceed the height by at most one pixel.
    for (int p = 1; p <= height; ++p) {
        const QFontMetrics fm(MakeQFont(f.family, p, f.weight, f.italic));
        if (fm.horizontalAdvance(QLatin1Char('M')) <= width && fm.ascent() + fm.descent() <= height + 1)
            size = p;
    }
    f.pixelSize = size;
    const QFontMetrics fm(MakeQFont(f.family, size, f.weight, f.italic));
    // Centres the 'M' advance in the cell.
    f.glyphOffsetX = std::max(0, (width - fm.horizontalAdvance(QLatin1Char('M'))) / 2);
    const int ascent = static_cast<int>(std::lround(height * 10.0 / 13.0));
    f.metrics = { height, ascent, height - ascent, width, width };
}

int EmFromPoints(int points)
{
    // At 96 pixels per inch, 8 points gives 10.67, rounded to 11 px; the sign is dropped.
    return static_cast<int>(std::lround(std::abs(points) * 96.0 / 72.0));
}

} // namespace

Font::Font() = default;
Font::Font(std::shared_ptr<const Impl> impl)
    : impl_(std::move(impl))
{
}

Font Font::Create(int height, int weight, bool italic, std::string_view face)
{
    const Kind kind = KindOf(face);
    // The system face ignores size, weight and slant.
    if (kind == Kind::System)
        return Font();
    auto f = std::make_shared<Impl>();
    f->face = std::string(face);
    f->weight = weight <= 0 ? FwNormal : std::clamp(weight, 100, 900);
    f->italic = italic;
    // A height beyond ±1024 is taken as 0, the default.
    if (height < -1024 || height > 1024)
        height = 0;
    if (kind == Kind::RasterCourier) {
        // A character height converts to the cell as the 8-point face does (11 px -> 13 px).
        const int cell = height > 0 ? height
            : height < 0            ? static_cast<int>(std::lround(-height * 13.0 / 11.0))
                                    : 13;
        MakeCell(*f, cell);
        return Font(std::move(f));
    }
    f->family = kind == Kind::Serif ? "Liberation Serif"
        : kind == Kind::Mono        ? "Liberation Mono"
                                    : "Liberation Sans";
    if (height < 0) {
        f->pixelSize = -height;
    } else {
        // A cell height: the largest em size whose ascent + descent fits it.
        const int cell = height > 0 ? height : DefaultCellHeight;
        f->pixelSize = 1;
        // Each size up to the cell is measured and the last whose ascent + descent fits is kept;
        // with no fit the size stays 1.
        for (int p = 1; p <= cell; ++p) {
            const QFontMetrics fm(MakeQFont(f->family, p, f->weight, f->italic));
            if (fm.ascent() + fm.descent() <= cell)
                f->pixelSize = p;
        }
    }
    FillMetrics(*f);
    return Font(std::move(f));
}

Font Font::FromPointSize(int points, std::string_view face, int weight, bool italic)
{
    // Negated so that Create takes it as an em height: 8 points gives -11.
    return Create(-EmFromPoints(points), weight, italic, face);
}

const Font::Impl& Font::Resolved() const
{
    // No Impl means the system font.
    return impl_ ? *impl_ : SystemImpl();
}
const std::string& Font::Face() const
{
    return Resolved().face;
}
std::string Font::Family() const
{
    return Resolved().family;
}
bool Font::IsFixedCell() const
{
    return Resolved().cellWidth > 0;
}
TextMetrics Font::Metrics() const
{
    return Resolved().metrics;
}

void Font::Impl::DrawText(std::span<std::uint32_t> words, int width, int height, const Rect& clip, int left,
    int top, std::string_view text, std::uint32_t colourWord) const
{
    // Nothing is drawn unless the buffer holds at least width * height words.
    if (clip.IsEmpty() || text.empty() || width <= 0 || height <= 0
        || words.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    // The image borrows the buffer; nothing is copied.
    QImage target(reinterpret_cast<uchar*>(words.data()), width, height, width * 4, QImage::Format_RGB32);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
    painter.setFont(MakeQFont(family, pixelSize, weight, italic));
    painter.setPen(QColor::fromRgb(colourWord));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const int baseline = top + metrics.ascent;
    // Proportional text is drawn in one run at Qt's own advances.
    if (cellWidth <= 0) {
        painter.drawText(QPoint(left, baseline), s);
        return;
    }
    const QList<uint> codePoints = s.toUcs4();
    // With a fixed cell, each code point is placed in its own cell, so glyph advances never shift
    // the next one and the drawing matches Extent.
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const char32_t cp = codePoints[i];
        painter.drawText(QPoint(left + static_cast<int>(i) * cellWidth + glyphOffsetX, baseline),
            QString::fromUcs4(&cp, 1));
    }
}

Size Font::Extent(std::string_view text) const
{
    const Impl& f = Resolved();
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (f.cellWidth > 0)
        return { static_cast<int>(s.toUcs4().size()) * f.cellWidth, f.metrics.height };
    const QFontMetrics fm(MakeQFont(f.family, f.pixelSize, f.weight, f.italic));
    return { fm.horizontalAdvance(s), f.metrics.height };
}

} // namespace platform
