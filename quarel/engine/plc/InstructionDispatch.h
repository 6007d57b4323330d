#pragma once
// ExecuteLine: the interpreter's frame around the handler chain. It steps the time base,
// accepts the block keywords and comments, skips network titles, runs the chain's steps of the
// line at ProgramCounter, and turns the five error flags into the boxes that stop the PLC.
// Lines are decoded once (DecodedProgram); executing one reads no text.

#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/engine/plc/TimeBase.h"
#include "quarel/engine/state/PlcState.h"

#include <cstdint>
#include <span>

namespace quarel::engine {

class Plc;

class InstructionDispatch {
public:
    // The lines run through the chain's places in its order.
    InstructionDispatch(Plc& plc, std::span<const ChainPlace> chain);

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

    // One error box quoting the line at ProgramCounter, then the stop that follows it.
    void ShowErrorStop(LineError error);

    DecodedProgram& Decoded() { return decoded_; }

private:
    static constexpr int KeysPerFamily = 8;
    static constexpr int LastKey = InstructionChain::MaxPlaces * KeysPerFamily - 1;

    // A block keyword or network header before the chain; false when the call ends there. The
    // line may move on to the last title line of a network.
    bool RunPrologue(DecodedLine*& line);
    // The steps of the line (at ProgramCounter) whose places lie in first..last, in order; after
    // a step moves ProgramCounter, the steps of the line it moved to that come later in the chain.
    void RunSteps(DecodedLine* line, int firstKey, int lastKey);
    void ShowErrorStops();

    Plc& plc_;
    PlcState& s_;
    DecodedProgram decoded_;
};

// Runs before every program line: the common line, with one step and nothing before the chain,
// takes the shortest way.
inline void InstructionDispatch::ExecuteLine(DecodedLine& at)
{
    PlcState& s = s_;
    TimeBase::StepTimeBase(s);
    DecodedLine* line = &at;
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
        if (line->StepCount != 0)
            RunSteps(line, 0, LastKey);
    }
    if (s.Flags.AnyError())
        ShowErrorStops();
}

} // namespace quarel::engine
