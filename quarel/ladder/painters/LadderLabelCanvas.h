#pragma once
// Draws one rung with its operand labels placed so that no two texts overlap and no label lies
// across an element (a line, box, arc or power-flow mark), outside the rung or within a few
// pixels of the rail. Everything the painters draw is held and then handed on in its order. A
// label that has no room where it stands is moved (along its element when it is centred over
// it, or a line down or up); a live value that finds no room stands on a line of its own above
// its operand, or is left out, its operand standing where it stands; an operand too long for its
// place is drawn in the smaller font, on two lines, or beside its neighbours moved aside along
// their elements. Nothing else moves, but where an operand finds no room at all: then the rung
// takes a text row for it (and more lines where two are too wide), everything below the row
// moved down, the wires across it stretched.
//
// The placing is the label placer's (LadderLabelPlacer.h), the rows the text row search's
// (LadderTextRowSearch.h); the canvas holds the rung and chooses between placings.

#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LadderHeldRung.h"
#include "quarel/ladder/painters/LadderLabelPlacer.h"
#include "quarel/ladder/painters/LadderRungRows.h"
#include "quarel/ladder/painters/LadderTextRows.h"

#include <optional>

namespace quarel::ladder {

class LadderLabelCanvas : public LadderCanvas {
public:
    // `top`: the rung's top; what stands above it is not the rung's. `rows`: the text rows a
    // paint of the rung before found, or none: then the rung finds its own.
    LadderLabelCanvas(LadderCanvas& target, int top, const LadderTextRows* rows = nullptr)
        : target_(target)
        , top_(top)
        , known_(rows)
    {
    }

    void Line(int x1, int y1, int x2, int y2) override;
    void Box(int left, int top, int right, int bottom) override;
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour) override;
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override;
    void PowerFlowSquare(int left, int top, int right, int bottom) override;
    void Terminal(const LadderTerminal& terminal) override { target_.Terminal(terminal); }
    void Label(int x, int y, TextAlignment alignment, std::string_view text) override;
    void SmallLabel(int x, int y, TextAlignment alignment, std::string_view text) override;
    void ElementLabel(int x, int y, TextAlignment alignment, std::string_view text, bool small) override;
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override;
    LadderTextSize Measure(std::string_view text) const override { return target_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return target_.MeasureSmall(text); }

    // Places the labels between the rung's top and its foot (where whatever follows the rung
    // begins) and hands everything held on to the target. An operand that finds no room at all
    // takes a text row in the rung, everything below it moved down a line: gives the height the
    // rows took, by which whatever follows the rung moves down too. The rows are found for the
    // operands alone, so a live value never moves what follows: a value with no room is left out.
    // A rung out of view (`inView` false) is drawn for its height and reach alone: its rows are
    // found as in view, but its labels are neither placed with their values nor handed on.
    int Flush(int foot, bool inView = true);

    // The text rows the rung took, as Flush found them or was given them.
    LadderTextRows Rows() const { return rows_.Kept(top_, manyLines_, columns_); }

private:
    using Placing = LadderLabelPlacer::Placing;

    void Hold(LadderHeldCall call);
    void HoldLabel(int x, int y, TextAlignment alignment, std::string_view text, bool small, bool byElement);
    // The placer of the rung as it stands with the rows, set again when they change; every
    // placing of it starts from the labels where their painters put them, and spends from the
    // budget it holds for the rung.
    LadderLabelPlacer& Placer(int foot);
    Placing Place(int foot, bool values) { return Placer(foot).Place(values); }
    // Takes text rows for the operands `alone` leaves out, placing them again as the rows go in.
    void TakeRows(int foot, Placing& alone);
    // Hands everything held on to the target, in its order, the labels as placed.
    void Hand(const Placing& placing);

    LadderCanvas& target_;
    int top_;
    const LadderTextRows* known_;
    // The rung as its painters drew it, and as it stands with the rows in.
    LadderHeldRung drawn_;
    LadderHeldRung lowered_;
    LadderRungRows rows_;
    // Labels left out even with text rows may take three lines or more; and each keeps to its own
    // column.
    bool manyLines_ = false;
    bool columns_ = false;
    std::optional<LadderLabelPlacer> placer_;
    int placerRows_ = -1;
    bool placerManyLines_ = false;
};

} // namespace quarel::ladder
