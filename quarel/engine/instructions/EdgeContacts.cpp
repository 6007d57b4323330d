// "EU" and "ED": the top becomes 1 for one execution when it rose (EU) or fell (ED) since the
// line last ran. Each line keeps its own memory, so an edge that is jumped over does not
// disturb the others.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

struct EdgeArgs {
    int Cap; // the edge count stops here
};

template <bool Up> void RunEdge(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.EdgeCount < step.Args<EdgeArgs>().Cap)
        ++s.EdgeCount;
    s.EdgeInput = s.LogicStack[0];
    int* previous = s.EdgeMemory.Find(s.ProgramCounter);
    if (!previous)
        return;
    const int top = s.LogicStack[0];
    s.LogicStack[0] = Up ? (*previous == 0 && top == 1 ? 1 : 0) : (*previous == 1 && top == 0 ? 1 : 0);
    *previous = s.EdgeInput;
}

} // namespace

void DecodeEdgeContacts(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] != 'E')
        return;
    const bool up = line.StartsWith("EU");
    if (!up && !line.StartsWith("ED"))
        return;
    const EdgeArgs a { c.CpuType == 212 ? 127 : 255 };
    c.Add(Family::EdgeContacts, 0, up ? &RunEdge<true> : &RunEdge<false>, a).Quiet = true;
}

} // namespace quarel::engine
