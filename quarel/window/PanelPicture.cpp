/*
 * Cuts a panel image to the bounding box of its non-white pixels plus Margin on the right and
 * bottom, never larger than the image itself.
 */
#include "quarel/window/PanelPicture.h"

#include "platform/drawing/Dc.h"

#include <algorithm>

namespace quarel::window {

platform::Image PanelPicture::CutToDrawn(const platform::Image& panel)
{
    int right = 0;
    int bottom = 0;
    const auto words = panel.Words();
    const std::uint32_t white = platform::Image::ToWord(platform::White);
    for (int y = 0; y < panel.Height(); ++y)
        for (int x = 0; x < panel.Width(); ++x)
            if (words[static_cast<std::size_t>(y) * static_cast<std::size_t>(panel.Width())
                    + static_cast<std::size_t>(x)]
                != white) {
                // right and bottom end one past the last drawn column and row; with no drawn pixel
                // both stay 0.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    // Example: the last drawn pixel at x 199 in a 640-wide image gives a width of 210; an
    // all-white image keeps only the margin.
    platform::Image cut(std::min(panel.Width(), right + Margin), std::min(panel.Height(), bottom + Margin));
    // A zero-sized cut has nothing to copy.
    if (cut.IsEmpty())
        return cut;
    platform::Dc(cut).BitBlt(0, 0, cut.Width(), cut.Height(), panel, 0, 0, platform::RasterOp::SrcCopy);
    return cut;
}

} // namespace quarel::window
