#pragma once
// Whether a network's drawing shows what the PLC runs. The drawing is read as a circuit: power
// from the left rail through the wires and elements the layout and the painters drew, each
// contact conducting by its bit, to every coil, box enable, counter input and bistable input.
// The statement list is run through the PLC's logic stack as functions of the same contacts.
// The drawing stands only when every input it shows gets the function the PLC gives it, and
// every input the PLC drives is shown.

#include "quarel/engine/PlcState.h"
#include "quarel/ladder/layout/LadderRung.h"

namespace quarel::ladder {

class LadderCircuitCheck {
public:
    // A rung whose diagrams grow past the budget is refused like one that differs: its verdict
    // stays a function of the text alone.
    enum class Verdict { Draws, Differs, PastBudget };

    static bool Draws(const engine::PlcState& plc, const LadderRung& rung);
    static Verdict Check(const engine::PlcState& plc, const LadderRung& rung);
    // What the check of the rung may spend, in diagram nodes, cached results and reading steps.
    static long long Budget(const LadderRung& rung);
};

} // namespace quarel::ladder
