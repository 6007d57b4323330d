/*
 * Drives the two pulse outputs by counting executed lines. Pls reads an output's control byte and
 * registers to choose PTO or PWM and load its countdowns. ServePulseOutputs, called before each
 * line, decrements the countdowns of each active output, toggles Q0.n when one runs out and
 * reports the trace to the host. Both modes share CycleCountdown and PulseCountdown: in PTO the
 * first times each level and the second counts the remaining level changes, while in PWM the first
 * times the period and the second the high phase. A finished train clears PtoActive and raises
 * event 19 or 20.
 */
#include "quarel/engine/plc/PulseOutputs.h"

#include "quarel/engine/plc/Plc.h"

#include <climits>

namespace quarel::engine {

namespace {

// Special-memory registers of output n: control byte 67 + 10n, cycle time word 68 + 10n, pulse
// width word 70 + 10n, pulse count double word 72 + 10n.
constexpr int ControlByte = 67;
// These are the offsets for output 0; output n adds RegisterStride times n, so output 1's cycle
// time word is SMW78.
constexpr int CycleTimeWord = 68;
constexpr int PulseWidthWord = 70;
constexpr int PulseCountDword = 72;
constexpr int RegisterStride = 10;
constexpr int PtoCompleteEvent = 19; // 20 for output 1

// The millisecond base counts 100 lines per unit.
constexpr int LinesPerMillisecond = 100;

// The trace advances one column every 500 served lines and wraps after 300 columns, so a full
// strip spans 150000 lines.
constexpr int TraceLinesPerColumn = 500;
constexpr int TraceColumns = 300;

// Subtracts in unsigned arithmetic, so a countdown at INT_MIN wraps to INT_MAX instead of
// overflowing.
int Decrement(int value)
{
    return static_cast<int>(static_cast<unsigned>(value) - 1u);
}

// Saturates a 64-bit intermediate into the int range, so large pulse counts cannot overflow the
// countdown or the drawn number.
int Clamp(long long value)
{
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

} // namespace

int PulseOutputs::Register(int output, int offset, bool milliseconds) const
{
    // In millisecond base the word is scaled to lines. Example: a cycle time word of 20 becomes
    // 2000 lines.
    const int value
        = static_cast<int>(plc_.State.Memory.AssembleWord(Area::SM, offset + RegisterStride * output));
    return milliseconds ? value * LinesPerMillisecond : value;
}

void PulseOutputs::Toggle(int output)
{
    BitImage<16>& bits = plc_.State.ProcessOutputBits;
    const int level = bits.Get(0, output) == 1 ? 0 : 1;
    bits.Set(0, output, level);
    plc_.Host.DrawOutputLamp(0, output, level == 1);
}

void PulseOutputs::Pls(int output)
{
    PlcState& s = plc_.State;
    PulseOutput* pulse = s.PulseOutputs.Find(output);
    if (!pulse)
        return;
    plc_.Driver.NoteServicesChanged();
    const int control = s.Memory.Cell(Area::SM, ControlByte + RegisterStride * output);
    // With bit 0x80 clear the output stops: both modes go off, the countdowns are zeroed and the
    // bit is cleared without Toggle, so the lamp is not redrawn here.
    if ((control & 0x80) == 0) {
        pulse->PtoActive = 0;
        pulse->PwmActive = 0;
        pulse->CycleCountdown = 0;
        pulse->PulseCountdown = 0;
        s.ProcessOutputBits.Set(0, output, 0); // the lamp follows at the end of the scan
        return;
    }
    // Bit 0x08 selects the millisecond base and bit 0x40 selects PWM over PTO. Bits 0x04 (PTO) and
    // 0x02 (PWM) load a new pulse count or width, and 0x01 loads a new cycle time; a clear load
    // bit keeps the countdown already running.
    pulse->MillisecondBase = (control >> 3) & 1;
    const bool milliseconds = pulse->MillisecondBase == 1;
    if ((control & 0x40) == 0) {
        pulse->PtoActive = 1;
        pulse->PwmActive = 0;
        if (control & 0x04) {
            const auto count = static_cast<std::int32_t>(
                s.Memory.AssembleDword(Area::SM, PulseCountDword + RegisterStride * output));
            // N pulses are 2N level changes. The first is the toggle below, and ServePto toggles
            // while PulseCountdown is still 0 or more. Example: N = 3 gives 4, which toggles at 4,
            // 3, 2, 1 and 0, five more changes for six in all.
            pulse->PulseCountdown = Clamp((static_cast<long long>(count) - 1) * 2);
        }
    } else {
        pulse->PtoActive = 0;
        pulse->PwmActive = 1;
        pulse->PwmWidthDone = 0;
        if (control & 0x02)
            pulse->PulseCountdown = Register(output, PulseWidthWord, milliseconds);
    }
    if (control & 0x01)
        pulse->CycleCountdown = Register(output, CycleTimeWord, milliseconds);
    // PLS toggles the output; it does not force it on.
    pulse->TraceLevel = s.ProcessOutputBits.Get(0, output);
    Toggle(output);
}

void PulseOutputs::DrawTrace(int output, PulseOutput& pulse, bool withNumber)
{
    PlcHost& host = plc_.Host;
    const int level = plc_.State.ProcessOutputBits.Get(0, output) == 1 ? 1 : 0;
    PulseTraceEvent event;
    event.Output = output;
    event.Column = pulse.TraceColumn;
    // An edge is drawn only when the level differs from the last one drawn. A PTO's rising edge is
    // first labelled with its pulse number. Example: with a count of 3, the number is 1 at
    // PulseCountdown 4 and 3 at PulseCountdown 0.
    if (level == 1 ? pulse.TraceLevel == 0 : pulse.TraceLevel == 1) {
        if (level == 1 && withNumber) {
            const auto count = static_cast<std::int32_t>(
                plc_.State.Memory.AssembleDword(Area::SM, PulseCountDword + RegisterStride * output));
            event.What = PulseTraceEvent::Kind::Number;
            event.Number = Clamp(static_cast<long long>(count) - pulse.PulseCountdown / 2);
            host.DrawPulseTrace(event);
        }
        event.What = PulseTraceEvent::Kind::Edge;
        host.DrawPulseTrace(event);
    }
    event.What = PulseTraceEvent::Kind::Step;
    event.Level = level;
    host.DrawPulseTrace(event);
    pulse.TraceLevel = level;
}

void PulseOutputs::AdvanceTrace(int output, PulseOutput& pulse)
{
    // The line count also wraps in unsigned arithmetic, and a negative value restarts the column
    // just as reaching 500 does.
    pulse.TraceLineCount = static_cast<int>(static_cast<unsigned>(pulse.TraceLineCount) + 1u);
    if (pulse.TraceLineCount < TraceLinesPerColumn && pulse.TraceLineCount >= 0)
        return;
    pulse.TraceLineCount = 0;
    ++pulse.TraceColumn;
    // A column outside 0..299 in either direction restarts the strip.
    if (pulse.TraceColumn >= 0 && pulse.TraceColumn < TraceColumns)
        return;
    // The strip is full: it is drawn empty and the trace starts again at its left.
    PulseTraceEvent blank;
    blank.What = PulseTraceEvent::Kind::Blank;
    blank.Output = output;
    plc_.Host.DrawPulseTrace(blank);
    pulse.TraceColumn = 0;
}

void PulseOutputs::ServePto(int output, PulseOutput& pulse)
{
    // The trace shows the level from before any toggle on this line; a change becomes visible on
    // the next served line.
    pulse.CycleCountdown = Decrement(pulse.CycleCountdown);
    DrawTrace(output, pulse, true);
    AdvanceTrace(output, pulse);
    if (pulse.CycleCountdown > 0)
        return;
    // The level has lasted its time; the register is read anew, so a changed cycle time counts.
    pulse.CycleCountdown = Register(output, CycleTimeWord, pulse.MillisecondBase == 1);
    // Once PulseCountdown has dropped below 0, the last level has had its full cycle time. The
    // train then ends, the output stays where the last toggle left it, and event 19 plus the
    // output number is raised.
    if (pulse.PulseCountdown >= 0) {
        --pulse.PulseCountdown;
        Toggle(output);
    } else {
        pulse.PtoActive = 0;
        plc_.Driver.NoteServicesChanged();
        plc_.Irq.RaiseInterrupt(PtoCompleteEvent + output);
    }
}

void PulseOutputs::ServePwm(int output, PulseOutput& pulse)
{
    // Both countdowns run together. Example: with a width of 30 and a cycle of 100 lines, the
    // output goes low on the 30th served line and toggles high on the 100th, when both countdowns
    // are reloaded.
    pulse.PulseCountdown = Decrement(pulse.PulseCountdown);
    pulse.CycleCountdown = Decrement(pulse.CycleCountdown);
    DrawTrace(output, pulse, false);
    AdvanceTrace(output, pulse);
    if (pulse.PulseCountdown > 0)
        return;
    // Pinned at 0 so the wrapping decrement cannot move it further before the period ends.
    pulse.PulseCountdown = 0;
    if (pulse.PwmWidthDone == 0) {
        pulse.PwmWidthDone = 1;
        Toggle(output); // end of the high phase
    }
    if (pulse.CycleCountdown > 0)
        return;
    const bool milliseconds = pulse.MillisecondBase == 1;
    pulse.PwmWidthDone = 0;
    Toggle(output); // start of the next period
    pulse.PulseCountdown = Register(output, PulseWidthWord, milliseconds);
    pulse.CycleCountdown = Register(output, CycleTimeWord, milliseconds);
}

void PulseOutputs::ServePulseOutputs()
{
    for (int output = 0; output < 2; ++output) {
        // The entry is used unchecked, so the table must hold outputs 0 and 1. Pls never leaves
        // both modes active, so at most one of the two calls acts.
        PulseOutput& pulse = *plc_.State.PulseOutputs.Find(output);
        if (pulse.PtoActive == 1)
            ServePto(output, pulse);
        if (pulse.PwmActive == 1)
            ServePwm(output, pulse);
    }
}

void PulseOutputs::ResetOnRun()
{
    for (PulseOutput& output : plc_.State.PulseOutputs) {
        output.PtoActive = 0;
        output.PwmActive = 0;
        output.CycleCountdown = 0;
        output.PulseCountdown = 0;
        output.MillisecondBase = 0;
    }
}

} // namespace quarel::engine
