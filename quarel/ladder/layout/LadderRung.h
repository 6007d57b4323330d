#pragma once
// What the layout hands on for one drawing of a network, or of one rung of it: the lines it
// covers, the cells and wires it placed, and the lines it laid out without a cell of their own.
// The circuit check reads it; the paint pass draws it.

#include "quarel/ladder/layout/LadderGrid.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"

#include <vector>

namespace quarel::ladder {

// A wire between two grid nodes: on column At from row From to row To, or on row At from
// column From to column To.
struct LadderWire {
    bool Vertical = false;
    int At = 0;
    int From = 0;
    int To = 0;
};

struct LadderBistable {
    int Line = 0; // the NOT line the box stands for
    int Code = 0; // SR or RS
};

struct LadderRung {
    // How the drawing is laid out where an output stands partway along a rung: the rung runs on
    // to the right of the output, or what follows goes on below it from the node it reads. The
    // second way also draws a counter's further inputs from the rail below what stands before
    // them, and a nested stack point below a branch of two rows.
    enum class Layout : signed char { Straight, BelowOutputs };

    // The drawing's place among the text's drawings, and how it was laid out.
    int Index = 0;
    Layout LaidOut = Layout::Straight;
    // It has a line that the second way lays out otherwise (an LD block joined back or LPS
    // branches right after a coil or box, a counter's further input the straight way draws from
    // another node than the rail).
    bool OutputPartwayAlong = false;
    // The first line that belongs to the drawing (its heading, or the line that opened it) and
    // the last one.
    int FirstLine = 0;
    int LastLine = 0;
    // The PLC empties its logic stack at a network heading; a rung that follows another one, or
    // text before a block's first heading, starts on what the lines before left.
    bool AfterHeading = false;
    // Drawn as not valid whatever its circuit: a contact opens right after a jump, or a wire
    // would hang below every element, into what is drawn after it.
    bool Refused = false;
    LadderGrid Grid;
    LadderLayoutValues Values;
    std::vector<LadderWire> Wires;
    // Lines with no cell: the temporary power-flow bit's = and LD lines, and the = lines that
    // carry a rung into a CALL.
    std::vector<int> HiddenLines;
    // Lines drawn in the cell of a later line: a move merged with the operation after it, the
    // INVW and INCW of a subtraction.
    std::vector<int> AbsorbedLines;
    std::vector<LadderBistable> Bistables;

    void Clear(int firstLine, bool afterHeading)
    {
        FirstLine = firstLine;
        LastLine = firstLine;
        AfterHeading = afterHeading;
        Refused = false;
        OutputPartwayAlong = false;
        Grid.Empty();
        Wires.clear();
        HiddenLines.clear();
        AbsorbedLines.clear();
        Bistables.clear();
    }
};

} // namespace quarel::ladder
