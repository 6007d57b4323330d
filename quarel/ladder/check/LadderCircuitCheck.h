#pragma once
// Whether a network's drawing shows what the PLC runs. The drawing is read as a circuit: power
// from the left rail through the wires and elements the layout and the painters drew, each
// contact conducting by its bit, to every coil, box enable, counter input and bistable input.
// The statement list is run through the PLC's logic stack as functions of the same contacts.
// The drawing stands only when every input it shows gets the function the PLC gives it, every
// input the PLC drives is shown, and the drawing, read from the top down, reads each bit an
// output of it writes before or after that output as the PLC does.

#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/layout/LadderRung.h"

namespace quarel::ladder {

class LadderCircuitCheck {
public:
    // A drawing whose check would spend past its network's budget is refused like one that
    // differs: its verdict stays a function of the text alone.
    enum class Verdict { Draws, Differs, PastBudget };

    // What the checks of one network's drawings spend together, in diagram nodes, cached results
    // and charged steps (building the variables, reading the lines, drawing the rung). It grows
    // with the network's lines as far as the drawings checked reach, up to a cap for the whole
    // network; each check spends from what the checks before it left, up to a smaller cap of its
    // own, so the drawings of a network must be checked in one fixed order.
    class NetworkBudget {
    private:
        friend class LadderCircuitCheck;
        // What a network of that many lines earns, its cap aside.
        static long long For(int lines);
        // Takes in the drawing's lines.
        void Reach(const LadderRung& rung);
        // What the next drawing's check may spend.
        long long Left() const;

        int firstLine_ = 0;
        int lastLine_ = -1;
        long long spent_ = 0;
        // What counts against the network's cap: a check that passed its own counts as the
        // whole of it.
        long long counted_ = 0;
    };

    // The drawing checked as a network of its own.
    static Verdict Check(const engine::PlcState& plc, const LadderRung& rung);
    // The drawing checked as one of its network's, spending from the network's budget.
    static Verdict Check(const engine::PlcState& plc, const LadderRung& rung, NetworkBudget& budget);
};

} // namespace quarel::ladder
