#include "quarel/engine/plc/ScanDriver.h"

#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/ProcessImage.h"

#include <climits>
#include <string>

namespace quarel::engine {

namespace {

int Smb6For(int cpuType)
{
    switch (cpuType) {
    case 212:
    case 222:
        return 0x00;
    case 214:
    case 224:
    case 225:
        return 0x20;
    case 221:
        return 0x60;
    case 215:
        return 0x80;
    default:
        return 0x90; // 216, 226, 227 and no CPU
    }
}

// "%02d:%02d:%02d", written without the C library's formatter: this runs on every tick.
std::string ClockText(int hour, int minute, int second)
{
    std::string text;
    for (const int field : { hour, minute, second }) {
        if (!text.empty())
            text += ':';
        if (field >= 0 && field < 10)
            text += '0';
        text += std::to_string(field);
    }
    return text;
}

// Seconds of the calibration window: it stays open while at most this many whole seconds
// have passed since the first tick.
constexpr int CalibrationSeconds = 5;

} // namespace

int ScanDriver::Calibrate()
{
    PlcState& s = plc_.State;
    const std::int64_t now = plc_.Host.MonotonicMilliseconds();
    const std::int64_t seconds = now >= 0 ? now / 1000 : (now - 999) / 1000;
    if (s.CalibrationWindowClosed == 0) {
        if (s.CalibrationTickCount == 0)
            s.CalibrationStart = seconds;
        if (seconds - s.CalibrationStart <= CalibrationSeconds) {
            ++s.CalibrationTickCount;
            return 0;
        }
        s.CalibrationWindowClosed = 1;
    }
    if (s.SimulationSpeed <= 2)
        s.SimulationSpeed = 2;
    const int n = s.CalibrationTickCount / (s.SimulationSpeed / 2);
    return n < 1 ? 1 : n;
}

void ScanDriver::OnTimer()
{
    PlcState& s = plc_.State;
    PlcHost& host = plc_.Host;
    const int scans = Calibrate() + 1;
    const BitImage<16> lampsBefore = s.OutputLampImage;
    const BitImage<16> switchesBefore = s.InputSwitchImage;

    if (s.ExportModeFlag == 1 && !plc_.Exchange.Export())
        return;
    if (s.ExchangeModeFlag == 1 && !plc_.Exchange.Exchange())
        return;

    std::string runState = s.PlcRunFlag == 1 ? "RUN" : "STOP";
    if (s.ExportModeFlag == 1)
        runState += "-Exp";
    else if (s.ExchangeModeFlag == 1)
        runState += "-Int";
    host.SetStatusPane(1, runState);

    plc_.Clock.UpdateCpuClock();
    host.SetStatusPane(3, ClockText(s.CpuClock.Get(3), s.CpuClock.Get(4), s.CpuClock.Get(5)));

    for (int k = 0; k < 2; ++k) {
        if (const std::optional<int> position = host.PotentiometerPosition(k)) {
            const int value = *position < 0 ? 0 : *position > 255 ? 255 : *position;
            host.SetPotentiometerLabel(k, std::to_string(value));
            s.Memory.SetCell(Area::SM, 28 + k, value);
        }
    }

    ProcessImage::ReadInputs(s);
    for (int i = 0; i < scans; ++i)
        RunScan();

    // Outside RUN the panel is painted again where a lamp or a switch moved since the last tick
    // or in this one: a force held or ended, a write of the status table, the exchange's inputs,
    // the lamps a STOP cleared and a held force lit again.
    const bool panelMoved = !(s.OutputLampImage == lampsShown_ && s.OutputLampImage == lampsBefore
        && s.InputSwitchImage == switchesShown_ && s.InputSwitchImage == switchesBefore);
    lampsShown_ = s.OutputLampImage;
    switchesShown_ = s.InputSwitchImage;
    if ((s.PlcRunFlag == 1 && s.ProgramLoadedFlag == 1 && s.DialogOpenFlag == 0) || panelMoved)
        host.InvalidateView(false);
}

void ScanDriver::RunScan()
{
    PlcState& s = plc_.State;
    if (s.CyclesRemaining == 0 && s.CyclesModeFlag == 1)
        plc_.Run.EndExecuteCycles();
    if (s.CyclesModeFlag == 1)
        --s.CyclesRemaining;

    s.Memory.SetCellBit(Area::SM, 0, 7, s.PlcRunFlag == 1);
    s.Memory.SetCell(Area::SM, 6, Smb6For(s.CpuType));
    s.Memory.SetCellBit(Area::SM, 1, 6, 0);

    if (s.PlcRunFlag == 1) {
        int v = 1;
        if (s.FirstScanFlag == 1)
            v += 2;
        if (s.ScanToggleState == 0) {
            s.ScanToggleState = 1;
            v += 0x40;
        } else {
            s.ScanToggleState = 0;
        }
        s.FirstScanFlag = 0;
        s.Memory.SetCell(Area::SM, 0, (s.Memory.Cell(Area::SM, 0) & 0xBC) | v);

        if (s.SecondPulseCounter <= 1000) {
            ++s.SecondPulseCounter;
        } else {
            s.SecondPulseState = s.SecondPulseState == 0 ? 1 : 0;
            s.SecondPulseCounter = 0;
            s.Memory.SetCellBit(Area::SM, 0, 5, s.SecondPulseState);
        }
        if (s.MinutePulseCounter <= 30000) {
            ++s.MinutePulseCounter;
        } else {
            s.MinutePulseState = s.MinutePulseState == 0 ? 1 : 0;
            s.MinutePulseCounter = 0;
            s.Memory.SetCellBit(Area::SM, 0, 4, s.MinutePulseState);
        }
    }

    if (s.PlcRunFlag == 1 && s.ProgramLoadedFlag == 0 && s.DialogOpenFlag == 0)
        CountScan(false);

    if (s.PlcRunFlag == 1 && s.ProgramLoadedFlag == 1 && s.DialogOpenFlag == 0)
        RunProgramPass();

    ProcessImage::WriteOutputs(s);
}

bool ScanDriver::ServicesIdle() const
{
    const PlcState& s = plc_.State;
    const PulseOutput& pulse0 = *s.PulseOutputs.Find(0);
    const PulseOutput& pulse1 = *s.PulseOutputs.Find(1);
    if ((pulse0.PtoActive | pulse0.PwmActive | pulse1.PtoActive | pulse1.PwmActive) != 0)
        return false;
    for (const HighSpeedCounter& counter : s.HighSpeedCounters)
        if (counter.HscEnabled == 1)
            return false;
    return s.Interrupts.InterruptEnableFlag != 1;
}

void ScanDriver::ServeBeforeLine()
{
    PlcState& s = plc_.State;
    const PulseOutput& pulse0 = *s.PulseOutputs.Find(0);
    const PulseOutput& pulse1 = *s.PulseOutputs.Find(1);
    if ((pulse0.PtoActive | pulse0.PwmActive | pulse1.PtoActive | pulse1.PwmActive) != 0)
        plc_.Pulses.ServePulseOutputs();
    for (int k = 0; k < s.HighSpeedCounters.Size; ++k)
        if (s.HighSpeedCounters.Find(k)->HscEnabled == 1)
            plc_.Hsc.UpdateHsc(k);
    if (s.Interrupts.InterruptEnableFlag == 1)
        plc_.Irq.DispatchInterrupts();
}

void ScanDriver::RunProgramPass()
{
    PlcState& s = plc_.State;
    s.ProgramCounter = 0;
    s.PassLineCount = 0;
    s.ResetLoops();
    s.ResetCalls();
    InstructionDispatch& dispatch = plc_.Dispatch;
    DecodedProgram& program = dispatch.Decoded();
    program.KeepCurrent();
    // The services are looked at before every line, but most of the time none has anything to
    // do: that is known until a line or a service changes one of them.
    bool idle = ServicesIdle();
    servicesChanged_ = false;
    for (;;) {
        DecodedLine* line = &program.LineInPass(s.ProgramCounter);
        if (line->Quiet && idle) {
            // Its step can neither raise an error, end the pass, stop the PLC, move the program
            // counter nor wake a service.
            dispatch.ExecuteQuietLine(*line);
            ++s.PassLineCount;
            ++s.ProgramCounter;
            if (s.PassLineCount < WatchdogLines)
                continue;
            if (program.LineInPass(s.ProgramCounter).EndsPass)
                break;
            s.ProgramCounter -= 1;
            dispatch.ShowErrorStop(LineError::Watchdog);
            break;
        }
        if (line->EndsPass)
            break;
        if (!idle) {
            // They may enter an interrupt routine, and a pulse train may end.
            const int due = s.ProgramCounter;
            ServeBeforeLine();
            if (servicesChanged_) {
                servicesChanged_ = false;
                idle = ServicesIdle();
            }
            if (s.ProgramCounter != due)
                line = &program.LineInPass(s.ProgramCounter);
        }
        const int executing = s.ProgramCounter;
        dispatch.ExecuteLine(*line);
        if (servicesChanged_) {
            servicesChanged_ = false;
            idle = ServicesIdle();
        }
        ++s.PassLineCount;
        if (s.ScanEndFlag == 1) {
            s.ScanEndFlag = 0;
            break;
        }
        ++s.ProgramCounter;
        if (s.PlcRunFlag == 0)
            break;
        // The pass goes on after the last line the watchdog allows: the box quotes that line.
        if (s.PassLineCount >= WatchdogLines) {
            if (program.LineInPass(s.ProgramCounter).EndsPass)
                break;
            s.ProgramCounter = executing;
            dispatch.ShowErrorStop(LineError::Watchdog);
            break;
        }
    }
    s.EdgeCount = 0;
    s.ProgramCounter = 0;
    CountScan(true);
}

void ScanDriver::CountScan(bool endOfPass)
{
    PlcState& s = plc_.State;
    long long count = static_cast<long long>(s.ScanCount) + 1;
    if (endOfPass && count > 1000000000LL)
        ++count;
    s.ScanCount = count > INT_MAX ? 0 : static_cast<int>(count);
    plc_.Host.SetStatusPane(2, std::to_string(s.ScanCount));
}

} // namespace quarel::engine
