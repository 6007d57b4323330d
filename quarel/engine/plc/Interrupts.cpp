/*
 * Dispatches interrupt events and enters their routines, with all state kept in the PlcState's
 * Interrupts. Before each line, DispatchInterrupts turns the rising and falling edges of
 * I0.0..I0.3 into events 0..7, counts the two timed interrupts against SMB34 and SMB35, and checks
 * the T32 and T96 timer events. Each hit goes through RaiseInterrupt, which opens an interrupt
 * frame on the call stack, saves AC0..AC3 and SMB1 in it, and jumps to the routine's row.
 * ReturnFromInterrupt pops that frame, writes the saved cells back and resumes on the interrupted
 * line. Attach and Detach edit the shared InterruptTable, and ResetOnRun clears it along with the
 * counters and latches.
 */
#include "quarel/engine/plc/Interrupts.h"

#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/CallStackOps.h"

namespace quarel::engine {

namespace {

// Index k pairs across TimedEvents, TimedIntervalBytes and TimedInterruptCounter: event 10 is
// timed by SMB34 and counter 0, event 11 by SMB35 and counter 1.
constexpr int TimedEvents[] = { 10, 11 };
constexpr int TimedIntervalBytes[] = { 34, 35 }; // SMB34, SMB35

// Events ATCH refuses on the CPU.
bool AttachRefused(int cpuType, int event)
{
    // A code not listed here, such as 215 or 226, refuses nothing.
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
    // These events are refused on every CPU; the 212 refuses a further set, the other codes only
    // this one.
    if (event == 8 || event == 9 || (event >= 12 && event <= 20) || event >= 23)
        return true;
    return cpuType == 212 && ((event >= 2 && event <= 7) || event == 11 || event == 21 || event == 22);
}

// The event's enabled flag, read in place: this runs before every line.
bool Attached(InterruptState& irq, int event)
{
    // An event missing from the table counts as not attached, not as an error.
    const InterruptEvent* entry = irq.InterruptTable.Find(event);
    return entry && entry->Enabled == 1;
}

// Adds in unsigned arithmetic, so INT_MAX wraps to INT_MIN instead of overflowing the signed int.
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
    // Any failed check drops the event: nothing is queued and nothing is retried later.
    if (irq.InterruptEnableFlag != 1 || !attached || attached->Enabled != 1)
        return;
    // The frame keeps the current ProgramCounter as the line to come back to. A null frame means
    // no level is free, and the return happens before any register or ProgramCounter changes.
    CallFrame* frame = CallStackOps::OpenFrame(s, FrameKind::Interrupt, s.ProgramCounter);
    if (!frame)
        return;
    // The routine leaves the interrupted program its accumulators and flags as it found them.
    for (int k = 0; k < 4; ++k)
        frame->AccumulatorSaveArea[static_cast<std::size_t>(k)] = s.Memory.Cell(Area::AC, k);
    frame->StatusSaveArea = s.Memory.Cell(Area::SM, 1);

    // Routines stand after the end of the main block.
    bool found = false;
    int slot = -1;
    // ProgramCounter takes the returned row whether or not the routine was found; only a found
    // routine has its slot pushed.
    const int row = plc_.Dispatch.Decoded().Routines().FindInterrupt(attached->RoutineName, found, slot);
    if (found)
        CallStackOps::Push(s, slot, row); // the header is executed next as a block keyword
    s.ProgramCounter = row;
}

void Interrupts::ReturnFromInterrupt()
{
    PlcState& s = plc_.State;
    // Only an interrupt frame qualifies; with none open, only the subroutine error flag changes.
    CallFrame* top = CallStackOps::Top(s, FrameKind::Interrupt);
    if (!top) {
        s.Flags.SubroutineErrorFlag = 1;
        return;
    }
    CallStackOps::Pop(s, *top);
    for (int k = 0; k < 4; ++k)
        s.Memory.SetCell(Area::AC, k, top->AccumulatorSaveArea[static_cast<std::size_t>(k)]);
    s.Memory.SetCell(Area::SM, 1, top->StatusSaveArea);
    // The pass advances to the line that was due.
    s.ProgramCounter = top->ReturnLine - 1;
    s.Flags.ChainEnded = true;
}

void Interrupts::TimerEvent(int index, int timer, int event)
{
    PlcState& s = plc_.State;
    InterruptState& irq = s.Interrupts;
    // The timer and both slots are dereferenced directly, so timer and index must exist in their
    // tables. T32 uses slot 0 and T96 uses slot 1.
    const TimerEntry& t = *s.Timers.Find(timer);
    int* pending = irq.TimerEventPending.Find(index);
    int* latch = irq.TimerEventLatch.Find(index);
    // The latch lets the event fire once each time the timer reaches its preset. Example: with
    // Preset 100 and a running timer at Current 100, pending and latch become 1 and the event is
    // raised; at Current 101 the latch blocks a second raise. Only Current falling below Preset,
    // as on a timer reset, opens the latch again.
    if (Attached(irq, event) && t.Running == 1 && t.Current >= t.Preset && *latch == 0) {
        *pending = 1;
        *latch = 1;
    }
    if (t.Current < t.Preset) {
        *pending = 0;
        *latch = 0;
    }
    // Pending is consumed before RaiseInterrupt, so an event dropped there is not retried on a
    // later line.
    if (*pending == 1) {
        *pending = 0;
        RaiseInterrupt(event);
    }
}

void Interrupts::DispatchInterrupts()
{
    PlcState& s = plc_.State;
    InterruptState& irq = s.Interrupts;
    // While interrupts are disabled neither the edge memory nor the timed counters change. An
    // input that changed in the meantime therefore gives an edge on the first look after they are
    // enabled again.
    if (irq.InterruptEnableFlag != 1)
        return;
    // The edges of I0.0..I0.3; most lines see none.
    int now[4];
    bool changed = false;
    // The inputs are compared first, so the common case of no change skips both the edge loop and
    // the memory update.
    for (int k = 0; k < 4; ++k) {
        now[k] = s.InputSwitchImage.Get(0, k);
        changed = changed || now[k] != irq.EventInputMemory.Get(k);
    }
    if (changed) {
        for (int k = 0; k < 4; ++k) {
            const int before = irq.EventInputMemory.Get(k);
            // Input k gives event 2k on a rising edge and event 2k+1 on a falling one; for
            // example, I0.2 rising is event 4 and falling is event 5. Edges are raised in input
            // order, so the highest input's routine is entered last.
            if (now[k] == 1 && before == 0)
                RaiseInterrupt(2 * k);
            if (now[k] == 0 && before == 1)
                RaiseInterrupt(2 * k + 1);
        }
        // The memory is refreshed only after every raise, so each edge is measured against the
        // previous look.
        for (int k = 0; k < 4; ++k)
            irq.EventInputMemory.Set(k, s.InputSwitchImage.Get(0, k));
    }

    for (int k = 0; k < 2; ++k) {
        const int event = TimedEvents[k];
        const bool attached = Attached(irq, event);
        int& counter = *irq.TimedInterruptCounter.Find(k);
        // A detached timed event holds its counter at 0, so its interval starts afresh when it is
        // attached. Example: with SMB34 = 5, the counter goes 1..5 and event 10 is raised on every
        // fifth look.
        counter = attached ? Increment(counter) : 0;
        if (attached && counter == s.Memory.Cell(Area::SM, TimedIntervalBytes[k])) {
            counter = 0;
            RaiseInterrupt(event);
        }
    }

    TimerEvent(0, 32, 21);
    TimerEvent(1, 96, 22);
}

void Interrupts::Attach(int event, const std::string& routine)
{
    PlcState& s = plc_.State;
    InterruptEvent* entry = s.Interrupts.InterruptTable.Find(event);
    // An event outside the table is a parameter error and nothing is changed.
    if (!entry) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    entry->RoutineName = routine;
    entry->Enabled = 1;
    // A refused event stays attached and enabled; the refusal only sets the parameter error flag.
    if (AttachRefused(s.CpuType, event))
        s.Flags.ParameterErrorFlag = 1;
}

void Interrupts::Detach(int event)
{
    PlcState& s = plc_.State;
    InterruptEvent* entry = s.Interrupts.InterruptTable.Find(event);
    if (!entry) {
        s.Flags.ParameterErrorFlag = 1;
        return;
    }
    entry->RoutineName.clear();
    entry->Enabled = 0;
    // As with Attach, the entry is cleared before the check, so a refused DTCH still detaches the
    // event.
    if (DetachRefused(s.CpuType, event))
        s.Flags.ParameterErrorFlag = 1;
}

void Interrupts::DetachAll()
{
    InterruptState& irq = plc_.State.Interrupts;
    irq.InterruptEnableFlag = 0;
    // The driver is told through NoteServicesChanged, as it is when Pls runs or a pulse train
    // ends.
    plc_.Driver.NoteServicesChanged();
    for (InterruptEvent& event : irq.InterruptTable) {
        event.Enabled = 0;
        event.RoutineName.clear();
    }
}

void Interrupts::ResetOnRun()
{
    DetachAll();
    InterruptState& irq = plc_.State.Interrupts;
    // With the latches cleared, a timer already at its preset can raise its event again after the
    // restart.
    irq.TimedInterruptCounter.Fill(0);
    irq.TimerEventPending.Fill(0);
    irq.TimerEventLatch.Fill(0);
}

} // namespace quarel::engine
