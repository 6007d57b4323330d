#pragma once
// Draws one rung with its operand labels placed so that no two texts overlap and no label lies
// across an element (a line, box, arc or power-flow mark), outside the rung or within a few
// pixels of the rail. Everything the painters draw is held and then handed on in its order. A
// label that has no room where it stands is moved (along its element when it is centred over
// it, or a line down or up); a live value that finds no room is left out, its operand standing
// where it stands; an operand too long for its place is drawn in the smaller font, on two lines,
// or beside its neighbours moved aside along their elements. Nothing else moves, but where an
// operand finds no room at all: then the rung takes a text row for it (and more lines where two
// are too wide), everything below the row moved down, the wires across it stretched.

#include "quarel/ladder/painters/LadderCanvas.h"

#include <string>
#include <vector>

namespace quarel::ladder {

// The text rows a rung took, each where it goes in, counted from the rung's top, with its
// height; and whether its labels may take three lines or more.
struct LadderTextRows {
    struct Row {
        int At = 0;
        int Height = 0;

        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> Rows;
    bool ManyLines = false;

    friend bool operator==(const LadderTextRows&, const LadderTextRows&) = default;
};

class LadderLabelCanvas : public LadderCanvas {
public:
    // The blank pixels a label keeps from the rail: a minus sign against it reads as a wire.
    static constexpr int RailClearance = 3;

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
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override;
    LadderTextSize Measure(std::string_view text) const override { return target_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return target_.MeasureSmall(text); }

    // Places the labels between the rung's top and its foot (where whatever follows the rung
    // begins) and hands everything held on to the target. An operand that finds no room at all
    // takes a text row in the rung, everything below it moved down a line: gives the height the
    // rows took, by which whatever follows the rung moves down too. The rows are found for the
    // operands alone, so a live value never moves what follows: a value with no room is left out.
    int Flush(int foot);

    // The text rows the rung took, as Flush found them or was given them.
    LadderTextRows Rows() const;

private:
    enum class Kind { Line, Box, Text, Small, Arc, Square, Label };
    struct Call {
        Kind What;
        int A, B, C, D, E, F, G, H;
        TextAlignment Alignment;
        std::string Words;
        platform::Colour Colour;
        // A label placed in the smaller font.
        bool Small = false;
        // A label drawn on two lines: the words from Split on stand a line below the others; on
        // more, in lines of Rest characters each.
        std::size_t Split = 0;
        std::size_t Rest = 0;
        // A label that found no room anywhere: drawn nowhere rather than over another.
        bool Hidden = false;
    };

    class Placer;

    // A line of text put into the rung at y: everything from y down stands lower by its height,
    // and a line across y stretches, as an upright line that ends at y where another at its x
    // goes on from there.
    struct TextRow {
        int At;
        int Height;
        std::vector<int> GoesOn;
    };
    // At most so many text rows a rung (as many lines as a label may take for each row of the
    // grid), and so many placings of its labels a paint.
    static constexpr std::size_t MaxTextRows = 320;
    static constexpr int MaxPlacings = 64;

    // Places every label, with its live value or as its operand alone, spending steps from
    // `steps`; gives the calls of those left out for want of room, and in `home` whether every
    // label stands where its painter put it.
    std::vector<std::size_t> PlaceLabels(int foot, bool values, long long& steps, bool* home = nullptr);
    // The calls as drawn, lowered below the rows, with the labels placed again.
    std::vector<std::size_t> PlaceAgain(
        const std::vector<Call>& drawn, int foot, bool values, long long& steps);
    // Puts text rows into the rung where they give the labels left out room; gives those still
    // left out, the labels placed as the rows stand.
    std::vector<std::size_t> TakeTextRows(
        const std::vector<Call>& drawn, int foot, std::vector<std::size_t> out, long long& steps);
    // Where rows may go in for a label, nearest first: at a y that only wires, the rail and
    // boxes' frames cross.
    std::vector<int> RowPlaces(const std::vector<Call>& drawn, const Call& label, int foot) const;
    bool OpensCleanly(const std::vector<Call>& drawn, int y) const;
    void AddTextRow(const std::vector<Call>& drawn, int at, int height);
    int RowsHeight() const;
    // Where a point, an excluded bottom edge and the lower end of an upright line at x stand once
    // the rows are in.
    int Lowered(int y) const;
    int LoweredEdge(int y) const;
    int LoweredEnd(int x, int y) const;
    // Moves every call held below the rows.
    void Lower();
    // Hands everything held on to the target, in its order.
    void Hand();

    LadderCanvas& target_;
    int top_;
    const LadderTextRows* known_;
    std::vector<Call> calls_;
    std::vector<TextRow> rows_;
    // Labels left out even with text rows may take three lines or more.
    bool manyLines_ = false;
};

} // namespace quarel::ladder
