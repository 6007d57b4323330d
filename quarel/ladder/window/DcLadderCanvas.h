#pragma once
// The ladder drawn on a device context: the 12-pixel "Arial" (10 pixels for the smaller texts),
// a transparent text background, the default black pen and white brush, and the scroll offsets
// subtracted from every point (through the context's window origin). Each text is measured once
// (LadderFontSizes.h): the labels' placing asks for the same few texts many times a paint.

#include "platform/drawing/Dc.h"
#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/window/LadderFontSizes.h"

#include <optional>
#include <string_view>

namespace quarel::ladder {

class DcLadderCanvas : public LadderCanvas {
public:
    static constexpr platform::Colour PowerFlowColour = platform::Rgb(0x7D, 0x7D, 0xFF);

    // With `kept`, the fonts and what they measured are those kept there, from paint to paint.
    DcLadderCanvas(platform::Dc& dc, int scrollX, int scrollY, LadderFonts* kept = nullptr);
    ~DcLadderCanvas() override;
    DcLadderCanvas(const DcLadderCanvas&) = delete;
    DcLadderCanvas& operator=(const DcLadderCanvas&) = delete;

    void Line(int x1, int y1, int x2, int y2) override;
    void Box(int left, int top, int right, int bottom) override;
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    void PowerFlowSquare(int left, int top, int right, int bottom) override;
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override;
    LadderTextSize Measure(std::string_view text) const override;
    LadderTextSize MeasureSmall(std::string_view text) const override;

private:
    platform::Dc& dc_;
    mutable std::optional<LadderFonts> own_;
    LadderFonts& fonts_;
    platform::Font oldFont_;
    platform::Point oldOrigin_;
    platform::BkMode oldBkMode_;
    unsigned oldAlign_;
    platform::Colour oldTextColour_;
};

} // namespace quarel::ladder
