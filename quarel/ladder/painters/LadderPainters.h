#pragma once
// Hands a grid cell to the painter of its ladder code. Code 0, the filler and codes without a
// painter draw nothing. A rung is drawn through one routine, for the window and for the reading
// of its circuit alike.

#include "quarel/ladder/layout/LadderRung.h"
#include "quarel/ladder/painters/LadderPaintContext.h"

#include <vector>

namespace quarel::ladder {

class LadderPainters {
public:
    static void Draw(LadderPaintContext& ctx, int x, int y, int line, int code);
    // The rung's wires, then every occupied cell of the context's grid column by column, row 0
    // at the context's NetworkTopY. Gives the lowest row that holds a cell.
    static int DrawRung(LadderPaintContext& ctx, const std::vector<LadderWire>& wires);
};

} // namespace quarel::ladder
