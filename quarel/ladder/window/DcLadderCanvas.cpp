/*
 * Adapts a device context to the ladder painters for the lifetime of one canvas. The constructor
 * saves the context's font, window origin, background mode, text alignment and text colour, and
 * the destructor puts each of them back, so the canvas must be destroyed before the paint it
 * serves ends. Scrolling is done by moving the window origin, so painters draw at drawing
 * coordinates. Sizes come from the fonts' own measurements, not from the context.
 */
#include "quarel/ladder/window/DcLadderCanvas.h"

namespace quarel::ladder {

using namespace platform;

DcLadderCanvas::DcLadderCanvas(Dc& dc, int scrollX, int scrollY, LadderFonts* kept)
    : dc_(dc)
    , fonts_(kept ? *kept : own_.emplace())
    , oldFont_(dc.SelectFont(fonts_.Usual().Font()))
    , oldOrigin_(dc.GetWindowOrg())
    , oldBkMode_(dc.SetBkMode(BkMode::Transparent))
    , oldAlign_(dc.GetTextAlign())
    , oldTextColour_(dc.GetTextColor())
{
    // A scrollX of -10 moves the origin left by 10, so the drawing's x 0 appears 10 pixels in from
    // the window's left edge.
    dc.SetWindowOrg({ oldOrigin_.x + scrollX, oldOrigin_.y + scrollY });
}

DcLadderCanvas::~DcLadderCanvas()
{
    dc_.SetWindowOrg(oldOrigin_);
    dc_.SelectFont(oldFont_);
    dc_.SetBkMode(oldBkMode_);
    dc_.SetTextAlign(oldAlign_);
    dc_.SetTextColor(oldTextColour_);
}

void DcLadderCanvas::Line(int x1, int y1, int x2, int y2)
{
    dc_.MoveTo(x1, y1);
    dc_.LineTo(x2, y2);
}

void DcLadderCanvas::Box(int left, int top, int right, int bottom)
{
    // The previous pen and brush are put back after the rectangle, so Line keeps drawing with
    // whatever pen the context had.
    const Pen oldPen = dc_.SelectPen(Pen {});
    const Brush oldBrush = dc_.SelectBrush(Brush {});
    dc_.Rectangle(left, top, right, bottom);
    dc_.SelectPen(oldPen);
    dc_.SelectBrush(oldBrush);
}

void DcLadderCanvas::Text(int x, int y, TextAlignment alignment, std::string_view text, Colour colour)
{
    const unsigned horizontal = alignment == TextAlignment::Left ? TextAlign::Left
        : alignment == TextAlignment::Centre                     ? TextAlign::Center
                                                                 : TextAlign::Right;
    // Alignment and colour stay set after the call; the destructor restores the originals.
    dc_.SetTextAlign(horizontal | TextAlign::Top);
    dc_.SetTextColor(colour);
    dc_.TextOut(x, y, text);
}

void DcLadderCanvas::SmallText(int x, int y, TextAlignment alignment, std::string_view text)
{
    dc_.SelectFont(fonts_.Small().Font());
    Text(x, y, alignment, text, Black);
    // Goes back to the usual font, which the rest of the drawing and Measure assume is selected.
    dc_.SelectFont(fonts_.Usual().Font());
}

void DcLadderCanvas::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    dc_.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

LadderTextSize DcLadderCanvas::Measure(std::string_view text) const
{
    // The context measures with its font, which stays selected but while a smaller text is drawn.
    return fonts_.Usual().Of(text);
}

LadderTextSize DcLadderCanvas::MeasureSmall(std::string_view text) const
{
    return fonts_.Small().Of(text);
}

void DcLadderCanvas::PowerFlowSquare(int left, int top, int right, int bottom)
{
    // Both outline and fill use PowerFlowColour, so the square is solid.
    const Pen oldPen = dc_.SelectPen(Pen { PenStyle::Solid, 1, PowerFlowColour });
    const Brush oldBrush = dc_.SelectBrush(Brush::SolidBrush(PowerFlowColour));
    dc_.Rectangle(left, top, right, bottom);
    dc_.SelectPen(oldPen);
    dc_.SelectBrush(oldBrush);
}

} // namespace quarel::ladder
