/*
 * Draws the panel's pictures, outlines and texts on a device context. Each drawing method selects
 * the pen, brush, font or text settings it needs and puts the old ones back, so the context ends
 * as it was. Texts follow a fixed grid: 8 pixels per character, 4 per blank, 16 pixels high.
 */
#include "quarel/window/DcPanelCanvas.h"

namespace quarel::window {

namespace {

constexpr int CellWidth = 8;
constexpr int BlankWidth = 4;
constexpr int CellHeight = 16;

// Characters of a UTF-8 text: every byte that does not continue a character.
int Characters(std::string_view text)
{
    int count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return count;
}

} // namespace

DcPanelCanvas::DcPanelCanvas(platform::Dc& dc, platform::PictureRegistry& pictures)
    : dc_(dc)
    , pictures_(pictures)
{
}

void DcPanelCanvas::Picture(std::string_view name, int x, int y)
{
    if (const platform::Image* picture = pictures_.Find(name))
        dc_.BitBlt(x, y, picture->Width(), picture->Height(), *picture, 0, 0, platform::RasterOp::SrcCopy);
}

void DcPanelCanvas::Box(int left, int top, int right, int bottom)
{
    // Box draws only the four edges; Frame, through Rectangle, also fills the inside with the
    // brush built by default.
    const platform::Pen old = dc_.SelectPen({});
    dc_.MoveTo(left, top);
    dc_.LineTo(right, top);
    dc_.LineTo(right, bottom);
    dc_.LineTo(left, bottom);
    dc_.LineTo(left, top);
    dc_.SelectPen(old);
}

void DcPanelCanvas::Frame(int left, int top, int right, int bottom)
{
    const platform::Pen oldPen = dc_.SelectPen({});
    const platform::Brush oldBrush = dc_.SelectBrush({});
    dc_.Rectangle(left, top, right, bottom);
    dc_.SelectPen(oldPen);
    dc_.SelectBrush(oldBrush);
}

int DcPanelCanvas::TextWidth(std::string_view text)
{
    int blanks = 0;
    for (char c : text)
        blanks += c == ' ' ? 1 : 0;
    // Example: "I0 Q1" has 5 characters with 1 blank, so its width is 1*4 + 4*8 = 36.
    return blanks * BlankWidth + (Characters(text) - blanks) * CellWidth;
}

void DcPanelCanvas::Text(int x, int y, std::string_view text)
{
    // An empty text draws nothing, not even its white box.
    if (text.empty())
        return;
    // The white box is exactly as wide as TextWidth gives, so the whole laid-out text stands on
    // white, blanks included.
    dc_.FillRect({ x, y, x + TextWidth(text), y + CellHeight }, platform::Brush::SolidBrush(platform::White));
    const platform::Font oldFont = dc_.SelectFont(platform::Font::System());
    const platform::Colour oldColour = dc_.SetTextColor(platform::Black);
    const platform::BkMode oldMode = dc_.SetBkMode(platform::BkMode::Transparent);
    const unsigned oldAlign = dc_.SetTextAlign(platform::TextAlign::Left | platform::TextAlign::Top);
    int at = x;
    std::size_t k = 0;
    // Each run between blanks is drawn at its own grid position, so every blank takes 4 pixels
    // whatever width the font gives it.
    while (k < text.size()) {
        if (text[k] == ' ') {
            at += BlankWidth;
            ++k;
            continue;
        }
        std::size_t end = text.find(' ', k);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view run = text.substr(k, end - k);
        dc_.TextOut(at, y, run);
        at += Characters(run) * CellWidth;
        k = end;
    }
    dc_.SetTextAlign(oldAlign);
    dc_.SetBkMode(oldMode);
    dc_.SetTextColor(oldColour);
    dc_.SelectFont(oldFont);
}

} // namespace quarel::window
