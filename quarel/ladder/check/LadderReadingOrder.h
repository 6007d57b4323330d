#pragma once
// Whether a drawing is read in the order the PLC runs its lines. A ladder is read from the top
// down: each output runs in turn, a row's from left to right, with the contacts behind it read as
// it runs, but those an output above it has read already. Where a contact reads a bit that an
// output of the drawing writes (a coil, a bistable, a timer's or counter's bit), the drawing must
// read it before that output runs exactly where the PLC runs the contact's line before the
// output's: else the drawing shows the bit's value of another moment than the PLC reads.

#include "quarel/engine/memory/ProgramText.h"
#include "quarel/ladder/check/LadderDrawnCircuit.h"
#include "quarel/ladder/layout/LadderRung.h"

namespace quarel::ladder {

class LadderReadingOrder {
public:
    static bool Holds(
        const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn);
};

} // namespace quarel::ladder
