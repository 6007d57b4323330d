#pragma once
// What the ladder draws with. The paint pass and the painters give window coordinates before
// scrolling; the canvas applies the scroll offsets. Lines leave out their end point, boxes
// cover left..right-1 by top..bottom-1 with a black outline and a white inside, texts stand
// with their top at y, left, centred on or ending at x.

#include "platform/drawing/Colour.h"
#include "quarel/ladder/layout/LadderGrid.h"

#include <string_view>

namespace quarel::ladder {

enum class TextAlignment { Left, Centre, Right };

// The x of the left rail, where every rung takes its power; nothing of a rung lies left of it.
inline constexpr int RailX = 10;

struct LadderTextSize {
    int Width = 0;
    int Height = 0;
};

// Where an element takes or hands on power, told by its painter as it draws the element, for a
// reading of the drawing as a circuit: power that reaches an input point is input Pin of the
// line's element; a contact passes power from X to ToX when its bit reads as its symbol shows (1,
// or 0 when negated); a box passes its enable on to its right edge; NOT, EU, ED and the
// bistables hand on a value of their own at a source point. Before each element of a rung is
// drawn, its cell's point is told as an element's start: what is drawn until the next start is
// that element's.
struct LadderTerminal {
    enum class Kind { Input, Contact, Pass, Source, Element };
    Kind What = Kind::Input;
    int X = 0;
    int Y = 0;
    int ToX = 0;
    int Line = 0;
    int Pin = 0;
    bool Negated = false;
};

class LadderCanvas {
public:
    virtual ~LadderCanvas() = default;

    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Box(int left, int top, int right, int bottom) = 0;
    virtual void Text(int x, int y, TextAlignment alignment, std::string_view text,
        platform::Colour colour = platform::Black)
        = 0;
    // The outline of the ellipse in the box, counterclockwise from the radial through the start
    // point to the radial through the end point.
    virtual void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
        = 0;
    // The power-flow mark of a conducting element, filled in its own colour.
    virtual void PowerFlowSquare(int left, int top, int right, int bottom) = 0;
    // Drawing ignores the terminals; a reading of the circuit records them.
    virtual void Terminal(const LadderTerminal&) { }
    // An operand's label, a live value in front of it ("12=VW10") while program status is on.
    // A canvas that sees the whole rung places it so that it overlaps nothing: moved, drawn
    // smaller, or without its value.
    virtual void Label(int x, int y, TextAlignment alignment, std::string_view text)
    {
        Text(x, y, alignment, text);
    }
    // A label that starts in the smaller font, for pins set closer than the usual font's
    // height.
    virtual void SmallLabel(int x, int y, TextAlignment alignment, std::string_view text)
    {
        SmallText(x, y, alignment, text);
    }
    // An operand's label as a painter puts it by its element: centred over or under the element's
    // lead, or at a pin of its box, in the usual font or the smaller one. A canvas that sees the
    // whole rung keeps it by its element.
    virtual void ElementLabel(int x, int y, TextAlignment alignment, std::string_view text, bool small)
    {
        if (small)
            SmallLabel(x, y, alignment, text);
        else
            Label(x, y, alignment, text);
    }
    // A text in the smaller font, for one that has no room in the usual one.
    virtual void SmallText(int x, int y, TextAlignment alignment, std::string_view text)
    {
        Text(x, y, alignment, text);
    }
    // The room a text takes; without a font, 7 pixels a character by 15, and in the smaller
    // font 5 by 11.
    virtual LadderTextSize Measure(std::string_view text) const
    {
        return { 7 * static_cast<int>(text.size()), 15 };
    }
    virtual LadderTextSize MeasureSmall(std::string_view text) const
    {
        return { 5 * static_cast<int>(text.size()), 11 };
    }
};

} // namespace quarel::ladder
