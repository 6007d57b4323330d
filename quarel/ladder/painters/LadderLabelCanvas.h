#pragma once
// Draws one rung with its live labels placed so that each reads on its own. Everything the
// painters draw is held and then handed on in its order; a live label that would overlap
// another label or an element (a line, box, arc or power-flow mark) is moved (along its element
// when it is centred over it, or a line down or up within the rung) or, where no such place is
// free, its value is cut short; nothing else moves.

#include "quarel/ladder/LadderCanvas.h"

#include <array>
#include <string>
#include <vector>

namespace quarel::ladder {

class LadderLabelCanvas : public LadderCanvas {
public:
    // `top`: the rung's top; what stands above it is not the rung's.
    LadderLabelCanvas(LadderCanvas& target, int top)
        : target_(target)
        , top_(top)
    {
    }

    void Line(int x1, int y1, int x2, int y2) override;
    void Box(int left, int top, int right, int bottom) override;
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    void PowerFlowSquare(int left, int top, int right, int bottom) override;
    void Terminal(const LadderTerminal& terminal) override { target_.Terminal(terminal); }
    void LiveText(int x, int y, TextAlignment alignment, std::string_view text) override;
    LadderTextSize Measure(std::string_view text) const override { return target_.Measure(text); }

    // Places the live labels and hands everything held on to the target.
    void Flush();

private:
    enum class Kind { Line, Box, Text, Arc, Square, Live };
    struct Call {
        Kind What;
        int A, B, C, D, E, F, G, H;
        TextAlignment Alignment;
        std::string Words;
        platform::Colour Colour;
    };
    using Area = std::array<int, 4>; // left, top, right, bottom; right and bottom excluded

    Area TextArea(int x, int y, TextAlignment alignment, std::string_view text) const;

    LadderCanvas& target_;
    int top_;
    std::vector<Call> calls_;
};

} // namespace quarel::ladder
