#pragma once
// ExecuteLine: the interpreter's frame around the handler chain. It steps the time base,
// accepts the block keywords and comments, skips network titles, runs the chain's steps of the
// line at ProgramCounter, and turns the five error flags into the boxes that stop the PLC.
// Lines are decoded once (DecodedProgram); executing one reads no text.

#include "quarel/engine/ErrorMessages.h"
#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/instructions/Families.h"

#include <cstdint>
#include <vector>

namespace quarel::engine {

class Plc;

class InstructionDispatch {
public:
    explicit InstructionDispatch(Plc& plc);

    void ExecuteLine();

    // The families the chain calls, in order. Tests replace them to drive the frame with
    // handlers of their own, which then see every line.
    std::vector<InstructionFamily> Chain() const;
    void ReplaceChain(const std::vector<InstructionFamily>& families);

    // One family's steps of the line at ProgramCounter, as its entry point in the chain runs them.
    void RunFamily(Family family);

    // One error box quoting the line at ProgramCounter, then the stop that follows it.
    void ShowErrorStop(LineError error);

    DecodedProgram& Decoded() { return decoded_; }

private:
    // The steps of the line at ProgramCounter whose places lie in first..last, in order; after a
    // step moves ProgramCounter, the steps of the line it moved to that come later in the chain.
    void RunSteps(int firstKey, int lastKey);
    // The chain of a test's own families.
    void RunReplacedChain();
    void ShowErrorStops();

    Plc& plc_;
    DecodedProgram decoded_;
    std::vector<InstructionFamily> chain_;
    bool replaced_ = false;
};

} // namespace quarel::engine
