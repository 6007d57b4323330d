// Text output: alignment against the reference point, opaque or transparent background.
#include "platform/drawing/Dc.h"

#include "platform/drawing/FontImpl.h"

#include <algorithm>

namespace platform {

Size Dc::GetTextExtent(std::string_view text) const
{
    return font_.Extent(text);
}

TextMetrics Dc::GetTextMetrics() const
{
    return font_.Metrics();
}

void Dc::TextOut(int x, int y, std::string_view text)
{
    const Rect clip = DeviceClip();
    if (clip.IsEmpty() || text.empty())
        return;
    const Font::Impl& font = font_.Resolved();
    const Size extent = font_.Extent(text);
    long long left = DevX(x);
    switch (textAlign_ & TextAlign::Center) {
    case TextAlign::Center:
        left -= extent.cx / 2;
        break;
    case TextAlign::Right:
        left -= extent.cx;
        break;
    default:
        break;
    }
    long long top = DevY(y);
    switch (textAlign_ & TextAlign::Baseline) {
    case TextAlign::Baseline:
        top -= font.metrics.ascent;
        break;
    case TextAlign::Bottom:
        top -= font.metrics.height;
        break;
    default:
        break;
    }
    // Text wholly outside the image draws nothing (and keeps the coordinates in range below).
    if (left >= clip.right || top >= clip.bottom || left + extent.cx <= clip.left
        || top + extent.cy <= clip.top)
        return;
    // The glyphs are drawn by the toolkit: what they change is found by comparing.
    const Rect cell = Rect { static_cast<int>(std::max<long long>(left, clip.left)),
        static_cast<int>(std::max<long long>(top, clip.top)),
        static_cast<int>(std::min<long long>(left + extent.cx, clip.right)),
        static_cast<int>(std::min<long long>(top + extent.cy, clip.bottom)) };
    const std::vector<std::uint32_t> before = Snapshot(cell);
    if (bkMode_ == BkMode::Opaque) {
        const std::uint32_t bk = DeviceWord(bkColour_);
        for (int py = cell.top; py < cell.bottom; ++py)
            for (int px = cell.left; px < cell.right; ++px)
                Word(px, py) = bk;
    }
    font.DrawText(image_->Words(), image_->Width(), image_->Height(), clip, static_cast<int>(left),
        static_cast<int>(top), text, DeviceWord(textColour_));
    NoteChanges(cell, before);
}

} // namespace platform
