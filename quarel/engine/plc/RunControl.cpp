/*
 * Switches the engine between run and stop. GoRun, GoStop, the execute-cycles mode and the error
 * stop each set the run flags in PlcState, clear the output, marker, timer, counter and edge
 * memory through ClearMemory, and ask the host for a repaint; all but StartExecuteCycles also
 * update the toolbar. Only GoRun resets the scan count to 0, resets the interrupts and the pulse
 * outputs, and raises the first-scan flag.
 */
#include "quarel/engine/plc/RunControl.h"

#include "quarel/engine/plc/Plc.h"

namespace quarel::engine {

void RunControl::ShowRunOnToolbar()
{
    plc_.Host.SetToolbarButton(RunCommandId, true);
    plc_.Host.SetToolbarButton(StopCommandId, false);
}

void RunControl::ShowStopOnToolbar()
{
    plc_.Host.SetToolbarButton(StopCommandId, true);
    plc_.Host.SetToolbarButton(RunCommandId, false);
}

void RunControl::GoRun()
{
    PlcState& s = plc_.State;
    ShowRunOnToolbar();
    s.DialogOpenFlag = 0;
    s.PlcRunFlag = 1;
    s.ScanCount = 0;
    s.LineTick = 0;
    s.TenMsTick = 0;
    s.HundredMsTick = 0;
    s.FirstScanFlag = 1;
    s.ScanToggleState = 0;
    s.ResetLoops();
    s.ResetCalls();
    ClearMemory();
    s.FullRepaintFlag = 1;
    // Both resets follow ClearMemory, which has already cleared the output bits the pulse outputs
    // drive.
    plc_.Irq.ResetOnRun();
    plc_.Pulses.ResetOnRun();
    plc_.Host.InvalidateView(false);
}

void RunControl::GoStop()
{
    PlcState& s = plc_.State;
    ShowStopOnToolbar();
    s.DialogOpenFlag = 0;
    s.PlcRunFlag = 0;
    s.LineTick = 0;
    s.TenMsTick = 0;
    s.HundredMsTick = 0;
    s.CyclesModeFlag = 0;
    ClearMemory();
    s.FullRepaintFlag = 1;
    plc_.Host.InvalidateView(false);
}

void RunControl::ClearMemory()
{
    PlcState& s = plc_.State;
    s.ProcessOutputBits.ClearRows(0, 16);
    s.OutputLampImage.ClearRows(0, 16);
    s.MarkerBits.ClearRows(0, 32);
    s.Memory.Clear(Area::M, 0, CellCount(Area::M));
    s.Timers.ClearAll();
    s.Counters.ClearValues();
    s.EdgeMemory.Fill(0);
}

bool RunControl::StartExecuteCycles(int cycles)
{
    PlcState& s = plc_.State;
    // While already running the request is refused with nothing changed; otherwise the tick
    // counters, toolbar and FullRepaintFlag are left as they were.
    if (s.PlcRunFlag == 1)
        return false;
    s.CyclesRemaining = cycles;
    s.CyclesModeFlag = 1;
    s.PlcRunFlag = 1;
    ClearMemory();
    s.ScanCount = 0;
    plc_.Host.InvalidateView(false);
    return true;
}

void RunControl::EndExecuteCycles()
{
    PlcState& s = plc_.State;
    s.PlcRunFlag = 0;
    ShowStopOnToolbar();
    s.CyclesModeFlag = 0;
    ClearMemory();
    s.FullRepaintFlag = 1;
    plc_.Host.InvalidateView(false);
}

void RunControl::ErrorStop()
{
    PlcState& s = plc_.State;
    // Stopped inside a routine, the PLC shows the main program's L memory.
    s.ShowMainLocals();
    ClearMemory();
    s.PlcRunFlag = 0;
    ShowStopOnToolbar();
    s.FullRepaintFlag = 1;
    s.DialogOpenFlag = 0;
    // Unlike the other stops, this repaint erases the background first.
    plc_.Host.InvalidateView(true);
}

} // namespace quarel::engine
