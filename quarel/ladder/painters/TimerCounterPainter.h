#pragma once
// The boxes whose pins do not follow the EN pattern: TON, TONR and TOF; CTU, CTD and CTUD; the
// SR and RS bistables. Counters and bistables stand in the column the layout chose for them and
// draw the wires from their input rungs.

#include "quarel/ladder/painters/LadderPaintContext.h"

#include <string>

namespace quarel::ladder {

class TimerCounterPainter {
public:
    static void DrawTimerBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawCounterBox(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawBistableBox(LadderPaintContext& ctx, int x, int y, int line, int code);

    // "1 ms", "10 ms" or "100 ms" by the timer number; empty beyond the table.
    static std::string Resolution(int timer);

    struct Operands {
        std::string Operand; // T37
        std::string Preset; // +100
        int Number = -1; // from the number digits; -1 when the line gives none
    };
    // The operand and the preset of a timer or counter line, by the column of its comma.
    static Operands CutOperands(engine::LineView line);
};

} // namespace quarel::ladder
