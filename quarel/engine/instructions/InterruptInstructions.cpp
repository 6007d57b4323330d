// END_INTERRUPT_BLOCK, CRETI, ENI, DISI, ATCH and DTCH: the program's side of the interrupts,
// which the Plc's Interrupts serve.

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/decode/RoutineName.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

namespace {

struct AttachArgs {
    int Event;
    const std::string* Routine;
};

void RunReturn(Plc& plc, Step&)
{
    plc.Irq.ReturnFromInterrupt();
}

void RunConditionalReturn(Plc& plc, Step&)
{
    if (plc.State.LogicStack[0] == 1)
        plc.Irq.ReturnFromInterrupt();
}

void RunEnable(Plc& plc, Step&)
{
    if (plc.State.LogicStack[0] == 1) {
        plc.State.Interrupts.InterruptEnableFlag = 1;
        plc.Driver.NoteServicesChanged();
    }
}

void RunDisable(Plc& plc, Step&)
{
    if (plc.State.LogicStack[0] == 1) {
        plc.State.Interrupts.InterruptEnableFlag = 0;
        plc.Driver.NoteServicesChanged();
    }
}

void RunAttach(Plc& plc, Step& step)
{
    const AttachArgs& a = step.Args<AttachArgs>();
    if (plc.State.LogicStack[0] == 1)
        plc.Irq.Attach(a.Event, *a.Routine);
}

void RunDetach(Plc& plc, Step& step)
{
    if (plc.State.LogicStack[0] == 1)
        plc.Irq.Detach(step.Args<AttachArgs>().Event);
}

} // namespace

void DecodeInterruptInstructions(DecodeContext& c)
{
    const LineView line = c.Line;
    constexpr Family F = Family::InterruptInstructions;
    switch (line[0]) {
    case 'E':
        if (line.StartsWith("END_I"))
            c.Add(F, 0, &RunReturn);
        else if (line.StartsWith("ENI"))
            c.Add(F, 0, &RunEnable);
        break;
    case 'C':
        if (line.StartsWith("CRETI"))
            c.Add(F, 0, &RunConditionalReturn);
        break;
    case 'D':
        if (line.StartsWith("DISI")) {
            c.Add(F, 0, &RunDisable);
        } else if (line.StartsWith("DTCH")) {
            const AttachArgs a { OperandScanner::ScanByteNumber(line, 7), nullptr };
            c.Add(F, 0, &RunDetach, a);
        }
        break;
    case 'A':
        if (line.StartsWith("ATCH")) {
            // The routine's name from column 7, the event after the first comma.
            const int nameEnd
                = OperandScanner::FindColumn(line, 7, [](char ch) { return ch == ':' || ch == ','; });
            const int comma = OperandScanner::FindColumn(line, 0, [](char ch) { return ch == ','; });
            const int event = line[comma] == ',' ? OperandScanner::ScanByteNumber(line, comma + 1) : 0;
            const AttachArgs a { event, &c.Decoded.Keep(RoutineName::Slice(line, 7, nameEnd)) };
            c.Add(F, 0, &RunAttach, a);
        }
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
