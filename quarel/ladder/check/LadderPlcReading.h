#pragma once
// A rung's statement list run through the PLC's logic stack as functions of the rung's
// variables, each line read as the engine decodes it: the function each input of the rung's
// elements receives.

#include "quarel/engine/memory/ProgramText.h"
#include "quarel/ladder/check/LadderBdd.h"
#include "quarel/ladder/check/LadderCircuit.h"
#include "quarel/ladder/layout/LadderRung.h"

#include <map>

namespace quarel::ladder {

class LadderPlcReading {
public:
    using Ref = LadderBdd::Ref;

    LadderPlcReading(const engine::ProgramText& program, const LadderRung& rung, LadderBdd& bdd,
        const LadderVariables& variables);

    // The function each input the PLC drives receives.
    const std::map<LadderInput, Ref>& Inputs() const { return inputs_; }
    // False where the drawing cannot show what the PLC does: an input driven after a jump or
    // an end in the same rung, a coil the layout hid that nothing takes up, or a line the PLC
    // stops on: an operand without its mnemonic, an instruction whose operands do not read as
    // the PLC writes them.
    bool Showable() const { return showable_; }

private:
    std::map<LadderInput, Ref> inputs_;
    bool showable_ = true;
};

} // namespace quarel::ladder
