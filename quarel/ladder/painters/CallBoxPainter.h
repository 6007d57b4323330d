#pragma once
// The CALL box: the called subroutine's name as title and one pin per declared parameter, read
// with the subroutine's declarations on every paint. Power-flow pins (EN and the leading BOOL
// inputs the layout found carried in by rungs) are wires from the rungs on the left; the other
// parameters are data pins with their actual operands and, while program status is on, their
// values.

#include "quarel/ladder/painters/LadderPaintContext.h"

#include <string>

namespace quarel::ladder {

class CallBoxPainter {
public:
    static void DrawCallBox(LadderPaintContext& ctx, int x, int y, int line, int code);

    // Names longer than 6 characters show 6 and a tilde.
    static std::string CutName(const std::string& name);
};

} // namespace quarel::ladder
