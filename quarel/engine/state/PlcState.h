#pragma once
// Every program-wide value of the engine, and the values of the view and of the neighbouring
// subsystems that the engine reads or writes. The application owns one; the view, the ladder,
// the status table and the TD 200 window reach it by reference. Tests build their own.
//
// Where the window code knows a value by another name: ScanCount is its ScanCounter, and
// PulseOutput::PtoActive its PulseOutputActive.

#include "base/CheckedArray.h"
#include "quarel/engine/memory/BitImage.h"
#include "quarel/engine/memory/CounterTable.h"
#include "quarel/engine/memory/ForceTable.h"
#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/memory/Location.h"
#include "quarel/engine/memory/MemoryImage.h"
#include "quarel/engine/memory/ProgramText.h"
#include "quarel/engine/memory/TimerTable.h"
#include "quarel/engine/state/CallFrame.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quarel::engine {

// The five error flags of one ExecuteLine call, and whether the chain has ended early (after
// an interrupt return no further handler acts on the line). Each holds 0 or 1; they are bytes so
// the interpreter sets and tests them all at once.
struct LineFlags {
    std::uint8_t ParameterErrorFlag = 0;
    std::uint8_t UnrecognisedFlag = 1;
    std::uint8_t SubroutineErrorFlag = 0;
    std::uint8_t GoalErrorFlag = 0;
    std::uint8_t NotExecutableFlag = 0;
    bool ChainEnded = false;

    // Any of the five error flags is set.
    bool AnyError() const
    {
        return (ParameterErrorFlag | UnrecognisedFlag | SubroutineErrorFlag | GoalErrorFlag
                   | NotExecutableFlag)
            != 0;
    }
};

// One entry of the FOR/NEXT loop table; entry 0 is the innermost running loop.
struct LoopEntry {
    int Active = 0;
    int ForLine = 0;
    int LoopCount = 0;
    int IndexNumber = 0;
    int IndexLetter1 = 0;
    int IndexLetter2 = 0;
    Location Index; // where the FOR resolved its index operand; NEXT writes the count there
    int NextRow = -1; // the NEXT paired with the FOR
    int Level = 0; // CallDepth of the routine that opened the loop
    bool Resumed = false; // its NEXT has sent the scan back to the FOR
    bool operator==(const LoopEntry&) const = default;
};

// What a routine's last run left in its L memory, the routine known by its header's row.
struct RoutineLocalMemory {
    int HeaderRow = -1;
    LocalMemory Locals;
};

struct InterruptEvent {
    int Enabled = 0;
    std::string RoutineName;
    bool operator==(const InterruptEvent&) const = default;
};

struct InterruptState {
    static constexpr int EventCount = 34;
    int InterruptEnableFlag = 0;
    base::CheckedArray<InterruptEvent, EventCount> InterruptTable;
    base::CheckedArray<int, 4> EventInputMemory;
    base::CheckedArray<int, 2> TimedInterruptCounter;
    base::CheckedArray<int, 2> TimerEventPending;
    base::CheckedArray<int, 2> TimerEventLatch;
};

struct PulseOutput {
    int PtoActive = 0;
    int PwmActive = 0;
    int CycleCountdown = 0;
    int PulseCountdown = 0;
    int MillisecondBase = 0;
    int PwmWidthDone = 0;
    int TraceLevel = 0;
    int TraceLineCount = 0;
    int TraceColumn = 0;
};

struct HighSpeedCounter {
    int HscEnabled = 0;
    int HscMode = 0;
    int HscDirection = 0;
    int HscPreset = 0;
    int LastClockA = 0;
    int LastClockB = 0;
    int LastReset = 0;
    int LastDirection = 0;
    int DirectionChangePending = 0;
    int LastPulseLamp = 0;
    int ResetActiveLow = 0;
    int StartActiveLow = 0;
    int QuadratureSingleRate = 0;
};

class PlcState {
public:
    // The state of a freshly constructed view: STOP, no program, CPU 214, memory cleared but
    // SMB0 = 1.
    PlcState();

    // ---- Program and view values of the window subsystem
    ProgramText Program;
    int ProgramLoadedFlag = 0;
    int DialogOpenFlag = 0;
    int CpuType = 214;
    int CpuFamilyLevel = 0; // set from CpuType by every full repaint of the view
    int SimulationSpeed = 50;
    int FullRepaintFlag = 1;

    // ---- Run state
    int PlcRunFlag = 0;
    int CyclesModeFlag = 0;
    int CyclesRemaining = 0;
    int ProgramCounter = 0;
    int ScanCount = 0;
    int ScanEndFlag = 0;
    int PassLineCount = 0; // lines the pass in progress has executed (the watchdog's count)
    int FirstScanFlag = 1;
    int ScanToggleState = 0;
    int SecondPulseState = 0;
    int SecondPulseCounter = 0;
    int MinutePulseState = 0;
    int MinutePulseCounter = 0;
    int CalibrationTickCount = 0;
    std::int64_t CalibrationStart = 0; // whole seconds of the monotonic clock at the first tick
    int CalibrationWindowClosed = 0;
    int ExportModeFlag = 0;
    int ExchangeModeFlag = 0;

    // ---- Memory
    MemoryImage Memory;
    BitImage<16> ProcessInputBits;
    BitImage<16> ProcessOutputBits;
    BitImage<32> MarkerBits;
    BitImage<16> InputSwitchImage;
    BitImage<16> OutputLampImage;
    TimerTable Timers;
    CounterTable Counters;
    ForceTable Forces;
    // Entry 0 is the top; only ever indexed by the fixed positions 0..8.
    std::array<int, 9> LogicStack {};
    // Open calls and interrupt routines, each with its own saved logic stack (CallFrame.h).
    base::CheckedArray<CallFrame, 8> CallStack;
    int CallDepth = 0;
    // Emptied at the start of every pass from line 0 and by GoRun: no loop can be open there.
    base::CheckedArray<LoopEntry, 8> LoopTable;
    int LoopDepth = 0; // running loops in the table

    // Edge memory is kept per program line: the edge instruction on line n compares with the
    // input it saw the last time line n ran.
    base::CheckedArray<int, ProgramText::RowCount> EdgeMemory;
    int EdgeCount = 0;
    int EdgeInput = 0;

    // ---- Operand state left by the readers for the stores and the next reader
    char OperandLetter1 = 0;
    char OperandLetter2 = 0;
    int FirstOperandNumber = 0;
    int SecondOperandNumber = 0;
    int SecondOperandColumn = 0;
    int ThirdOperandColumn = 0;
    int OperandColumnCursor = 0;
    // Where the last first-operand reader and the last letter-setting reader resolved their
    // operand, and the number they left behind: a store through a pointer writes at that
    // location, offset by how far its index lies from that number.
    Location FirstOperandLocation;
    Location LastOperandLocation;
    int LastOperandNumber = 0;

    // ---- Time base: one step per executed line
    int LineTick = 0;
    int TenMsTick = 0;
    int HundredMsTick = 0;

    // ---- Flags of the ExecuteLine call in progress
    LineFlags Flags;

    // ---- State of the services served between lines and of the CPU clock
    InterruptState Interrupts;
    base::CheckedArray<PulseOutput, 2> PulseOutputs;
    base::CheckedArray<HighSpeedCounter, 6> HighSpeedCounters;
    base::CheckedArray<int, 8> CpuClock; // year (2 digits), month, day, hour, minute, second, second, weekday
    base::CheckedArray<int, 8> ClockOffsets;

    // ---- L memory of the routines
    // Every routine has its own L memory. The running one's is the L area of Memory; the level
    // whose routine that is (CallDepth while routines run; 0 once a stop inside a routine has
    // put the main program's back, ShowMainLocals). The others keep theirs here, by the slot
    // their routine has in the program (RoutineDirectory::LocalSlot).
    int LocalLevel = 0;
    std::vector<RoutineLocalMemory> RoutineLocals;
    // The caller's L memory of each level of CallStack while its routine runs: kept apart from
    // the level, which every call opens afresh.
    base::CheckedArray<LocalMemory, 8> CallerLocals;

    // No call or interrupt routine open: nothing can be open at the start of a pass. The L
    // memory is the main program's.
    void ResetCalls()
    {
        ShowMainLocals();
        CallDepth = 0;
    }

    // The L memory of the routine whose header stands on the row, in the slot; a routine new
    // to the slot starts with zeros. Every call and return asks for it.
    LocalMemory& LocalsOfRoutine(int slot, int headerRow)
    {
        if (slot >= 0 && static_cast<std::size_t>(slot) < RoutineLocals.size()) {
            RoutineLocalMemory& routine = RoutineLocals[static_cast<std::size_t>(slot)];
            if (routine.HeaderRow == headerRow)
                return routine.Locals;
        }
        return NewLocalsOfRoutine(slot, headerRow);
    }
    // What the last run of the routine whose header stands on the row left in its L memory;
    // nullptr for one that has not run.
    const LocalMemory* LastLocalsOf(int headerRow) const;
    // The main program's L memory back in the L area, the running routine's kept as its last
    // run's: a stop inside a routine leaves its levels open until the next pass.
    void ShowMainLocals();

    // No loop running.
    void ResetLoops()
    {
        LoopTable.Fill({});
        LoopDepth = 0;
    }

    // The row at ProgramCounter.
    LineView CurrentLine() const { return Program.Row(ProgramCounter); }

    // The row that made the current call: the top entry of CallStack; an empty row when no
    // call is open.
    LineView CallingLine() const;

private:
    LocalMemory& NewLocalsOfRoutine(int slot, int headerRow);
};

} // namespace quarel::engine
