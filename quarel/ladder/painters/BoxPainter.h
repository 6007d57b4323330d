#pragma once
// The enable boxes: a frame with the EN wire, the title, pin names and operand labels, with
// live values in front of the operands while program status is on. Two-input, one-input,
// in-place (INV, INC, DEC, BCD), shift and rotate, three-input (SHRB, SSTR_CPY, FOR) and
// table-find boxes.

#include "quarel/ladder/painters/LadderPaintContext.h"

#include <initializer_list>
#include <string_view>

namespace quarel::ladder {

class BoxPainter {
public:
    static void DrawBinaryBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawUnaryBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawIncDecBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawShiftBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawThreeInputBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawTableFindBox(LadderPaintContext& ctx, int x, int y, int line, int code);

    // EN wire, the white box from (48, 5) to (102, bottom), input stubs at the given rows, the
    // output stub, the title and "EN".
    static void DrawBoxFrame(LadderPaintContext& ctx, int x, int y, int line, int bottom,
        std::string_view title, std::initializer_list<int> inputRows, bool hasOutput);
    // The wire from the cell's left edge to the enable and the white box from (48, top) to
    // (102, bottom): the box takes its enable there and passes it on to its right edge, where
    // AENO hangs the next box.
    static void DrawEnabledBox(LadderPaintContext& ctx, int x, int y, int line, int top, int bottom);
};

} // namespace quarel::ladder
