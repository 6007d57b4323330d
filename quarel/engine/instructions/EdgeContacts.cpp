// "EU" and "ED": the top becomes 1 for one execution when it rose (EU) or fell (ED) since the
// line last ran. Each line keeps its own memory, so an edge that is jumped over does not
// disturb the others.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/Families.h"

namespace quarel::engine {

void EdgeContacts(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    if (line[0] != 'E')
        return;
    const bool up = line.StartsWith("EU");
    if (!up && !line.StartsWith("ED"))
        return;
    s.Flags.UnrecognisedFlag = 0;

    const int cap = s.CpuType == 212 ? 127 : 255;
    if (s.EdgeCount < cap)
        ++s.EdgeCount;
    s.EdgeInput = s.LogicStack[0];
    int* previous = s.EdgeMemory.Find(s.ProgramCounter);
    if (!previous)
        return;
    const int top = s.LogicStack[0];
    s.LogicStack[0] = up ? (*previous == 0 && top == 1 ? 1 : 0) : (*previous == 1 && top == 0 ? 1 : 0);
    *previous = s.EdgeInput;
}

} // namespace quarel::engine
