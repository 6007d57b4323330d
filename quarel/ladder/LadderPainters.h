#pragma once
// Hands a grid cell to the painter of its ladder code. Code 0, the filler and codes without a
// painter draw nothing.

#include "quarel/ladder/LadderPaintContext.h"

namespace quarel::ladder {

class LadderPainters {
public:
    static void Draw(LadderPaintContext& ctx, int x, int y, int line, int code);
};

} // namespace quarel::ladder
