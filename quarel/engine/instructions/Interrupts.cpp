#include "quarel/engine/instructions/Interrupts.h"

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CallStackOps.h"
#include "quarel/engine/instructions/RoutineName.h"
#include "quarel/engine/memory/OperandScanner.h"

namespace quarel::engine {

namespace {

constexpr int TimedEvents[] = { 10, 11 };
constexpr int TimedIntervalBytes[] = { 34, 35 }; // SMB34, SMB35

// The first line of the form END..: "END", "END_ORGANIZATION_BLOCK" and the like.
bool EndsMainBlock(LineView line)
{
    return line[0] == 'E' && line[1] == 'N' && (line[2] == 'D' || line[3] == '_' || line[4] == 'S');
}

// "INTERRUPT_BLOCK INT_0:INT0": the name from column 16 up to the ':', the absolute name after it
// up to a TAB; either one names the routine.
bool NamesRoutine(LineView header, const std::string& name)
{
    const int colon = OperandScanner::FindColumn(header, 16, [](char c) { return c == ':'; });
    if (RoutineName::Equals(name, header, 16, colon))
        return true;
    if (header[colon] != ':')
        return false;
    const int end = OperandScanner::FindColumn(header, colon + 1, [](char c) { return c == '\t'; });
    return RoutineName::Equals(name, header, colon + 1, end);
}

// Events ATCH refuses on the CPU.
bool AttachRefused(int cpuType, int event)
{
    switch (cpuType) {
    case 212:
        return (event >= 2 && event <= 7) || event == 11 || event >= 13;
    case 214:
        return event >= 21;
    case 216:
        return event >= 27;
    case 221:
    case 222:
        return (event >= 13 && event <= 18) || (event >= 24 && event <= 26);
    case 224:
        return event >= 24 && event <= 26;
    default:
        return false;
    }
}

// Events DTCH refuses on the CPU: it detaches only edges, timed interrupts and timer events.
bool DetachRefused(int cpuType, int event)
{
    if (event == 8 || event == 9 || (event >= 12 && event <= 20) || event >= 23)
        return true;
    return cpuType == 212 && ((event >= 2 && event <= 7) || event == 11 || event == 21 || event == 22);
}

// The event's enabled flag, read in place: this runs before every line.
bool Attached(InterruptState& irq, int event)
{
    const InterruptEvent* entry = irq.InterruptTable.Find(event);
    return entry && entry->Enabled == 1;
}

int Increment(int value)
{
    return static_cast<int>(static_cast<unsigned>(value) + 1u);
}

} // namespace

void Interrupts::RaiseInterrupt(int event)
{
    PlcState& s = plc_.State;
    InterruptState& irq = s.Interrupts;
    const InterruptEvent* attached = irq.InterruptTable.Find(event);
    if (irq.InterruptEnableFlag != 1 || !attached || attached->Enabled != 1)
        return;
    CallFrame* frame = CallStackOps::OpenFrame(s, FrameKind::Interrupt, s.ProgramCounter);
    if (!frame)
        return;

    // Routines stand after the end of the main block.
    int row = 0;
    while (!s.Program.Row(row).StartsWith("***") && !EndsMainBlock(s.Program.Row(row)))
        ++row;
    if (!s.Program.Row(row).StartsWith("***")) {
        for (++row; !s.Program.Row(row).StartsWith("***"); ++row) {
            const LineView line = s.Program.Row(row);
            if (line.StartsWith("INTE") && NamesRoutine(line, attached->RoutineName)) {
                CallStackOps::Push(s);
                s.ProgramCounter = row; // the header, executed next as a block keyword
                return;
            }
        }
    }
    s.ProgramCounter = row;
}

void Interrupts::ReturnFromInterrupt()
{
    PlcState& s = plc_.State;
    CallFrame* top = CallStackOps::Top(s, FrameKind::Interrupt);
    if (!top) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    CallStackOps::Pop(s, *top);
    // The pass advances to the line that was due.
    s.ProgramCounter = top->ReturnLine - 1;
    s.Flags.ChainEnded = true;
}

void Interrupts::TimerEvent(int index, int timer, int event)
{
    PlcState& s = plc_.State;
    InterruptState& irq = s.Interrupts;
    const TimerEntry& t = *s.Timers.Find(timer);
    int* pending = irq.TimerEventPending.Find(index);
    int* latch = irq.TimerEventLatch.Find(index);
    if (Attached(irq, event) && t.Running == 1 && t.Current >= t.Preset && *latch == 0) {
        *pending = 1;
        *latch = 1;
    }
    if (t.Current < t.Preset) {
        *pending = 0;
        *latch = 0;
    }
    if (*pending == 1) {
        *pending = 0;
        RaiseInterrupt(event);
    }
}

void Interrupts::DispatchInterrupts()
{
    PlcState& s = plc_.State;
    InterruptState& irq = s.Interrupts;
    if (irq.InterruptEnableFlag != 1)
        return;
    for (int k = 0; k < 4; ++k) {
        const int now = s.InputSwitchImage.Get(0, k);
        const int before = irq.EventInputMemory.Get(k);
        if (now == 1 && before == 0)
            RaiseInterrupt(2 * k);
        if (now == 0 && before == 1)
            RaiseInterrupt(2 * k + 1);
    }
    for (int k = 0; k < 4; ++k)
        irq.EventInputMemory.Set(k, s.InputSwitchImage.Get(0, k));

    for (int k = 0; k < 2; ++k) {
        const int event = TimedEvents[k];
        const bool attached = Attached(irq, event);
        int& counter = *irq.TimedInterruptCounter.Find(k);
        counter = attached ? Increment(counter) : 0;
        if (attached && counter == s.Memory.Cell(Area::SM, TimedIntervalBytes[k])) {
            counter = 0;
            RaiseInterrupt(event);
        }
    }

    TimerEvent(0, 32, 21);
    TimerEvent(1, 96, 22);
}

void Interrupts::Attach()
{
    PlcState& s = plc_.State;
    const LineView line = s.CurrentLine();
    const int nameEnd = OperandScanner::FindColumn(line, 7, [](char c) { return c == ':' || c == ','; });
    const int comma = OperandScanner::FindColumn(line, 0, [](char c) { return c == ','; });
    const int event = line[comma] == ',' ? OperandScanner::ScanByteNumber(line, comma + 1) : 0;
    InterruptEvent* entry = s.Interrupts.InterruptTable.Find(event);
    if (!entry) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    entry->RoutineName = RoutineName::Slice(line, 7, nameEnd);
    entry->Enabled = 1;
    if (AttachRefused(s.CpuType, event))
        s.Flags.ParameterErrorFlag = 1;
}

void Interrupts::Detach()
{
    PlcState& s = plc_.State;
    const int event = OperandScanner::ScanByteNumber(s.CurrentLine(), 7);
    InterruptEvent* entry = s.Interrupts.InterruptTable.Find(event);
    if (!entry) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    entry->RoutineName.clear();
    entry->Enabled = 0;
    if (DetachRefused(s.CpuType, event))
        s.Flags.ParameterErrorFlag = 1;
}

void Interrupts::DetachAll()
{
    InterruptState& irq = plc_.State.Interrupts;
    irq.InterruptEnableFlag = 0;
    for (InterruptEvent& event : irq.InterruptTable) {
        event.Enabled = 0;
        event.RoutineName.clear();
    }
}

void Interrupts::ResetOnRun()
{
    DetachAll();
    InterruptState& irq = plc_.State.Interrupts;
    irq.TimedInterruptCounter.Fill(0);
    irq.TimerEventPending.Fill(0);
    irq.TimerEventLatch.Fill(0);
}

void InterruptInstructions(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    int& unrecognised = s.Flags.UnrecognisedFlag;
    const bool in = s.LogicStack[0] == 1;
    switch (line[0]) {
    case 'E':
        if (line.StartsWith("END_I")) {
            unrecognised = 0;
            plc.Irq.ReturnFromInterrupt();
        } else if (line.StartsWith("ENI")) {
            unrecognised = 0;
            if (in)
                s.Interrupts.InterruptEnableFlag = 1;
        }
        break;
    case 'C':
        if (line.StartsWith("CRETI")) {
            unrecognised = 0;
            if (in)
                plc.Irq.ReturnFromInterrupt();
        }
        break;
    case 'D':
        if (line.StartsWith("DISI")) {
            unrecognised = 0;
            if (in)
                s.Interrupts.InterruptEnableFlag = 0;
        } else if (line.StartsWith("DTCH")) {
            unrecognised = 0;
            if (in)
                plc.Irq.Detach();
        }
        break;
    case 'A':
        if (line.StartsWith("ATCH")) {
            unrecognised = 0;
            if (in)
                plc.Irq.Attach();
        }
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
