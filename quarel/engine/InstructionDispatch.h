#pragma once
// ExecuteLine: the interpreter's frame around the handler chain. It steps the time base,
// accepts the block keywords and comments, skips network titles, runs the chain's steps of the
// line at ProgramCounter, and turns the five error flags into the boxes that stop the PLC.
// Lines are decoded once (DecodedProgram); executing one reads no text.

#include "quarel/engine/ErrorMessages.h"
#include "quarel/engine/PlcState.h"
#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/TimeBase.h"

#include <cstdint>
#include <vector>

namespace quarel::engine {

class Plc;

class InstructionDispatch {
public:
    explicit InstructionDispatch(Plc& plc);

    void ExecuteLine() { ExecuteLine(decoded_.Line(s_.ProgramCounter)); }
    // The same for the line at ProgramCounter, already at hand.
    void ExecuteLine(DecodedLine& line);
    // A quiet line (DecodedLine::Quiet): nothing can follow from it that the pass must look at.
    void ExecuteQuietLine(DecodedLine& line)
    {
        TimeBase::StepTimeBase(s_);
        s_.Flags = line.StartFlags;
        Step& step = *line.QuietStep;
        step.Run(plc_, step);
    }

    // The families the chain calls, in order. Tests replace them to drive the frame with
    // handlers of their own, which then see every line.
    std::vector<InstructionFamily> Chain() const;
    void ReplaceChain(const std::vector<InstructionFamily>& families);

    // One family's steps of the line at ProgramCounter, as its entry point in the chain runs them.
    void RunFamily(Family family);

    // One error box quoting the line at ProgramCounter, then the stop that follows it.
    void ShowErrorStop(LineError error);

    DecodedProgram& Decoded() { return decoded_; }

    // A test's own chain is in place.
    bool ChainReplaced() const { return replaced_; }

private:
    static constexpr int KeysPerFamily = 8;
    static constexpr int LastKey = FamilyCount * KeysPerFamily - 1;

    // A block keyword or network header before the chain; false when the call ends there. The
    // line may move on to the last title line of a network.
    bool RunPrologue(DecodedLine*& line);
    // The steps of the line (at ProgramCounter) whose places lie in first..last, in order; after
    // a step moves ProgramCounter, the steps of the line it moved to that come later in the chain.
    void RunSteps(DecodedLine* line, int firstKey, int lastKey);
    // The chain of a test's own families.
    void RunReplacedChain();
    void ShowErrorStops();

    Plc& plc_;
    PlcState& s_;
    DecodedProgram decoded_;
    std::vector<InstructionFamily> chain_;
    bool replaced_ = false;
};

// Runs before every program line: the common line, with one step and nothing before the chain,
// takes the shortest way.
inline void InstructionDispatch::ExecuteLine(DecodedLine& at)
{
    PlcState& s = s_;
    TimeBase::StepTimeBase(s);
    DecodedLine* line = &at;
    // Not while a test's own chain runs: no line is simple then.
    if (line->Simple) {
        Step& step = line->Steps[0];
        const int row = s.ProgramCounter;
        s.Flags = line->StartFlags;
        step.Run(plc_, step);
        if (s.ProgramCounter != row && !s.Flags.ChainEnded) {
            const int next = step.EndsFamily ? (step.Key / KeysPerFamily + 1) * KeysPerFamily : step.Key + 1;
            RunSteps(&decoded_.Line(s.ProgramCounter), next, LastKey);
        }
    } else {
        s.Flags = LineFlags {};
        if (line->Prologue != LinePrologue::None && !RunPrologue(line))
            return;
        if (line->Comment)
            return;
        if (replaced_)
            RunReplacedChain();
        else if (line->StepCount != 0)
            RunSteps(line, 0, LastKey);
    }
    if (s.Flags.AnyError())
        ShowErrorStops();
}

} // namespace quarel::engine
