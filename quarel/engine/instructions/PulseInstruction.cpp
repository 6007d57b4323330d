// PLS: the program's side of the pulse outputs, which the Plc's PulseOutputs serve.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

struct PulseArgs {
    int Output; // -1 for a character that names no output
};

void RunPulse(Plc& plc, Step& step)
{
    const int output = step.Args<PulseArgs>().Output;
    if (plc.State.LogicStack[0] == 1 && output >= 0)
        plc.Pulses.Pls(output);
}

} // namespace

void DecodePulseInstruction(DecodeContext& c)
{
    if (!c.Line.StartsWith("PLS"))
        return;
    const char output = c.Line[7];
    const PulseArgs a { output == '0' || output == '1' ? output - '0' : -1 };
    c.Add(Family::PulseInstruction, 0, &RunPulse, a);
}

} // namespace quarel::engine
