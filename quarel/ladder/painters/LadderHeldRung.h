#pragma once
// One rung as the label canvas holds it until its labels are placed: every call its painters
// made but the labels, in their order, and the labels, each with its place in that order; and
// where and how a placing draws a label.

#include "platform/drawing/Colour.h"
#include "quarel/ladder/painters/LadderCanvas.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quarel::ladder {

struct LadderHeldCall {
    enum class Kind { Line, Box, Text, SmallText, Arc, Square };
    Kind What = Kind::Line;
    // A line's ends; a box's, an arc's box's or a power-flow mark's corners; a text's point.
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    // An arc's start and end points.
    int XStart = 0;
    int YStart = 0;
    int XEnd = 0;
    int YEnd = 0;
    TextAlignment Alignment = TextAlignment::Left;
    std::string Words;
    platform::Colour Colour = platform::Black;

    bool Upright() const { return What == Kind::Line && X1 == X2 && Y1 != Y2; }
};

// An operand's label as its painter put it, drawn before the call `Before` of the rung; the
// lead of its cell's row, and whether it stands under that lead or over it.
struct LadderHeldLabel {
    int X = 0;
    int Y = 0;
    TextAlignment Alignment = TextAlignment::Left;
    std::string Words;
    // Put in the smaller font, for pins set closer than the usual font's height.
    bool Small = false;
    std::size_t Before = 0;
    int Lead = 0;
    bool Under = false;
    // The height of the text rows put in right where it stood, which moved it down: it may stand
    // up to so much higher, where its element stays below it.
    int RowsAbove = 0;
    // Put by its element's painter: centred over or under the element's lead, or at a box's pin.
    bool ByElement = false;
};

struct LadderHeldRung {
    std::vector<LadderHeldCall> Calls;
    std::vector<LadderHeldLabel> Labels;
};

// Where and how a label is drawn: its words from (X, Y) in either font, on one line; or the first
// Split characters on one and the rest on the next, or in lines of Rest characters each where
// Rest is given; or, found no room, nowhere.
struct LadderLabelPlace {
    int X = 0;
    int Y = 0;
    std::string Words;
    bool Small = false;
    std::size_t Split = 0;
    std::size_t Rest = 0;
    bool Hidden = false;
};

} // namespace quarel::ladder
