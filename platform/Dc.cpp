#include "platform/Dc.h"

#include <utility>

namespace platform {

Dc::Dc(Image& image) : image_(&image) { }

Image* Dc::SelectImage(Image* image)
{
    Image* old = image_;
    image_ = image;
    return old;
}

Point Dc::SetViewportOrg(Point p) { return std::exchange(viewportOrg_, p); }
Point Dc::SetWindowOrg(Point p) { return std::exchange(windowOrg_, p); }
Point Dc::LpToDp(Point p) const { return { p.x - windowOrg_.x + viewportOrg_.x, p.y - windowOrg_.y + viewportOrg_.y }; }
Point Dc::DpToLp(Point p) const { return { p.x + windowOrg_.x - viewportOrg_.x, p.y + windowOrg_.y - viewportOrg_.y }; }
Rect Dc::GetClipBox() const { return {}; }
Pen Dc::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Dc::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Font Dc::SelectFont(const Font& font) { return std::exchange(font_, font); }
Rop2 Dc::SetRop2(Rop2 mode) { return std::exchange(rop2_, mode); }
StretchMode Dc::SetStretchBltMode(StretchMode mode) { return std::exchange(stretchMode_, mode); }
Colour Dc::SetBkColor(Colour c) { return std::exchange(bkColour_, c); }
Colour Dc::SetTextColor(Colour c) { return std::exchange(textColour_, c); }
BkMode Dc::SetBkMode(BkMode mode) { return std::exchange(bkMode_, mode); }
unsigned Dc::SetTextAlign(unsigned flags) { return std::exchange(textAlign_, flags); }
Colour Dc::SetPixel(int, int, Colour) { return ClrInvalid; }
Colour Dc::GetPixel(int, int) const { return ClrInvalid; }
Point Dc::MoveTo(int x, int y) { return std::exchange(current_, Point { x, y }); }
void Dc::LineTo(int x, int y) { current_ = { x, y }; }
void Dc::Rectangle(int, int, int, int) { }
void Dc::Ellipse(int, int, int, int) { }
void Dc::Arc(int, int, int, int, int, int, int, int) { }
void Dc::FillRect(const Rect&, const Brush&) { }
void Dc::FrameRect(const Rect&, const Brush&) { }
void Dc::BitBlt(int, int, int, int, const Dc&, int, int, RasterOp) { }
void Dc::StretchBlt(int, int, int, int, const Dc&, int, int, int, int, RasterOp) { }
void Dc::BitBlt(int, int, int, int, const Image&, int, int, RasterOp) { }
void Dc::StretchBlt(int, int, int, int, const Image&, int, int, int, int, RasterOp) { }
void Dc::StretchBltWhiteTransparent(int, int, int, int, const Dc&, int, int, int, int) { }
void Dc::StretchBltWhiteTransparent(int, int, int, int, const Image&, int, int, int, int) { }
int Dc::StretchDIBits(int, int, int, int, int, int, int, int, const DibView&, RasterOp) { return 0; }
bool Dc::ExtFloodFill(int, int, Colour, FloodFillType) { return false; }
void Dc::TextOut(int, int, std::string_view) { }
Size Dc::GetTextExtent(std::string_view text) const { return font_.Extent(text); }
TextMetrics Dc::GetTextMetrics() const { return font_.Metrics(); }

} // namespace platform
