#pragma once
// What the TD 200's painter copies into each of the 40 display cells: strip cells of the glyph
// strip, in order, each covering the one before.
//
// The strip holds 149 cells of 10 x 16 pixels: 0-122 the display codes 32-154 (code - 32),
// 123-135 the first set's specials, 136-146 the second set (146 is a full block, also the
// cursor), 147 and 148 the marks for more messages above and below.

#include "quarel/monitor/core/Td200DisplayState.h"

#include <array>
#include <vector>

namespace quarel::monitor {

class Td200CellPlan {
public:
    static constexpr int CellCount = 40;
    static constexpr int StripCells = 149;
    static constexpr int BlankCell = 0;
    static constexpr int BlockCell = 146;
    static constexpr int MoreAboveCell = 147;
    static constexpr int MoreBelowCell = 148;

    // The strip cell of a display code alone (no marks), or -1 when it has no glyph.
    static int GlyphCell(int code, int characterSet);

    // The draws of every cell for the display text (taken as 40 codes, padded with blanks) and
    // the marks and blinking cursors of the state. A code without a glyph shows a blank cell.
    static std::array<std::vector<int>, CellCount> Plan(const Td200DisplayState& state);

    // The text the painter shows: DisplayText padded or cut to 40 codes.
    static std::string ShownText(const Td200DisplayState& state);

    // Where cell k (0..39) lies in the window: x = 48 + 11 (k mod 20), y = 35 + 17 (k div 20).
    static int CellX(int k) { return 48 + 11 * (k % 20); }
    static int CellY(int k) { return 35 + 17 * (k / 20); }
};

} // namespace quarel::monitor
