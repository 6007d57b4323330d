#pragma once
// The engine: the run-control operations, the scan driver and the interpreter, working on one
// PlcState for one host. CQuarelView owns one and calls OnTimer on every tick of its timer 1.

#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/plc/ClipboardExchange.h"
#include "quarel/engine/plc/HighSpeedCounters.h"
#include "quarel/engine/plc/InstructionDispatch.h"
#include "quarel/engine/plc/Interrupts.h"
#include "quarel/engine/plc/PlcHost.h"
#include "quarel/engine/plc/PulseOutputs.h"
#include "quarel/engine/plc/RealTimeClock.h"
#include "quarel/engine/plc/RunControl.h"
#include "quarel/engine/plc/ScanDriver.h"
#include "quarel/engine/state/PlcState.h"

#include <span>

namespace quarel::engine {

class Plc {
public:
    // The chain is the engine's unless a test gives one of its own.
    Plc(PlcState& state, PlcHost& host, std::span<const ChainPlace> chain = InstructionChain::Places());
    Plc(const Plc&) = delete;
    Plc& operator=(const Plc&) = delete;

    PlcState& State;
    PlcHost& Host;

    RunControl Run;
    ClipboardExchange Exchange;
    RealTimeClock Clock;
    PulseOutputs Pulses;
    HighSpeedCounters Hsc;
    Interrupts Irq;
    InstructionDispatch Dispatch;
    ScanDriver Driver;

    // One tick of the view's timer 1.
    void OnTimer() { Driver.OnTimer(); }

    // What the view's initial update sets in the engine: interrupts off and detached, the CPU
    // clock from the PC's local time.
    void OnInitialUpdate();

    // CpuFamilyLevel from CpuType, as every full repaint of the view sets it; a code outside
    // the table (0 included) leaves it as it was.
    void UpdateCpuFamilyLevel();
};

} // namespace quarel::engine
