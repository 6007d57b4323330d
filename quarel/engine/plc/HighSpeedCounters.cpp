/*
 * Carries out HDEF, HSC and the per-line counting of the six high-speed counters, each described
 * by one row of a wiring table. Hdef stores a counter's mode and latches the level and rate bits
 * of its SM control byte; a mode the CPU refuses raises NotExecutableFlag. Hsc uses bit 7 of that
 * byte to enable or disable the counter, captures the current input levels, and loads direction,
 * preset and current value as bits 4, 5 and 6 ask. UpdateHsc compares the input switches with the
 * levels saved on its last call, updates the HC cell, and raises the preset, reset and direction
 * interrupts.
 */
#include "quarel/engine/plc/HighSpeedCounters.h"

#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/plc/Plc.h"

#include <initializer_list>

namespace quarel::engine {

namespace {

// Builds a mask with bit n set for each listed mode n. For example, Modes({1, 4}) is 0b10010.
// Modes must lie in 0..31 to fit the shift.
constexpr unsigned Modes(std::initializer_list<int> modes)
{
    unsigned mask = 0;
    for (int mode : modes)
        mask |= 1u << mode;
    return mask;
}

// Marks a wire the counter lacks. UpdateHsc's input reader returns 0 for it.
constexpr int None = -1;

// How one counter is wired. Inputs are numbered byte * 8 + bit of the input switches.
struct HscWiring {
    int ClockA;
    int InputB; // direction input, down clock or quadrature B
    int Reset;
    int Start;
    int ControlByte; // SMB
    int NewValue; // SMD
    int NewPreset; // SMD
    unsigned Served; // modes the updater serves
    unsigned ResetModes; // modes with a reset input
    unsigned StartModes; // modes with a start input
    // Modes in which UpdateHsc raises DirectionEvent when the counting direction changes.
    unsigned DirectionEventModes;
    unsigned LatchedBits; // control bits HDEF latches: 0 reset level, 1 start level, 2 quadrature rate
    int PresetEvent; // current value = preset
    int DirectionEvent;
    int ResetEvent;
    int PulseOutput; // the pulse output mode 12 follows
};

// Shared mode sets. The two-input rows (counters 0 and 4) serve no start-input modes; the full
// rows (counters 1 and 2) serve every mode from 0 to 11.
constexpr unsigned TwoInputServed = Modes({ 0, 1, 3, 4, 6, 7, 9, 10 });
constexpr unsigned TwoInputReset = Modes({ 1, 4, 6, 7, 10 });
constexpr unsigned TwoInputDirection = Modes({ 3, 4, 6, 7, 9, 10 });
constexpr unsigned FullServed = Modes({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 });
constexpr unsigned FullReset = Modes({ 1, 2, 4, 5, 7, 8, 10, 11 });
constexpr unsigned FullStart = Modes({ 2, 5, 8, 11 });
constexpr unsigned FullDirection = Modes({ 3, 4, 5, 6, 7, 8, 9, 10, 11 });

// Indexed by counter number. Counters 3 and 5 have only a clock input. Counter 0 follows pulse
// output 0 and counter 3 follows pulse output 1 in mode 12.
constexpr HscWiring Wiring[HighSpeedCounters::CounterCount] = {
    { 0, 1, 2, None, 37, 38, 42, TwoInputServed | Modes({ 12 }), TwoInputReset, 0, TwoInputDirection, 0b101,
        12, 27, 28, 0 },
    { 6, 7, 8, 9, 47, 48, 52, FullServed, FullReset, FullStart, FullDirection, 0b111, 13, 14, 15, None },
    { 10, 11, 12, 13, 57, 58, 62, FullServed, FullReset, FullStart, FullDirection, 0b111, 16, 17, 18, None },
    { 1, None, None, None, 137, 138, 142, Modes({ 0, 12 }), 0, 0, 0, 0, 32, None, None, 1 },
    { 3, 4, 5, None, 147, 148, 152, TwoInputServed, TwoInputReset, 0, TwoInputDirection, 0b101, 29, 30, 31,
        None },
    { 4, None, None, None, 157, 158, 162, Modes({ 0 }), 0, 0, 0, 0, 33, None, None, None },
};

bool Has(unsigned modes, int mode)
{
    // The range check comes before the shift, so a negative or oversized mode reads as not in the
    // set rather than shifting out of range.
    return mode >= 0 && mode < 32 && ((modes >> mode) & 1u) != 0;
}

// Modes HDEF refuses on the counter for the CPU; the 21x models and no CPU lack most of them.
bool ModeRefused(int counter, int mode, int cpuType)
{
    // Any CPU type below 221 refuses every mode on counters 3, 4 and 5 and modes 2 and up on
    // counter 0. Counters 1 and 2 refuse only mode 12 on every CPU.
    const bool before22x = cpuType < 221;
    const bool needsStartInput = mode == 2 || mode == 5 || mode == 8 || mode == 11;
    switch (counter) {
    case 0:
        return needsStartInput || (before22x && mode >= 2);
    case 1:
    case 2:
        return mode == 12;
    case 3:
        return before22x || (mode >= 1 && mode <= 11);
    case 4:
        return before22x || needsStartInput;
    default:
        return before22x || mode != 0;
    }
}

int Add(int value, int step)
{
    // Adds through unsigned so that a count past the int range wraps instead of overflowing. For
    // example, 2147483647 plus 1 gives -2147483648.
    return static_cast<int>(static_cast<unsigned>(value) + static_cast<unsigned>(step));
}

} // namespace

int HighSpeedCounters::ModeOf(LineView line)
{
    const char second = line[11];
    // The array ends after the first digit unless the second is 0..2. So "12" reads as 12, while
    // "1" followed by a space reads as 1.
    const char digits[3] = { line[10], second >= '0' && second <= '2' ? second : '\0', '\0' };
    return OperandScanner::Atoi(digits);
}

// Does nothing for a counter without state. Otherwise the mode is stored even when refused; the
// refusal only raises NotExecutableFlag for the dispatcher to report.
void HighSpeedCounters::Hdef(int counter, int mode)
{
    PlcState& s = plc_.State;
    HighSpeedCounter* hsc = s.HighSpeedCounters.Find(counter);
    if (!hsc)
        return;
    const HscWiring& w = Wiring[counter];
    hsc->HscMode = mode;

    // Bit 0 latches the reset level, bit 1 the start level and bit 2 the quadrature rate, each
    // only where the row's LatchedBits include it. For example, counter 0 (0b101) keeps its start
    // level.
    const int control = s.Memory.Cell(Area::SM, w.ControlByte);
    if (w.LatchedBits & 0b001)
        hsc->ResetActiveLow = control & 1;
    if (w.LatchedBits & 0b010)
        hsc->StartActiveLow = (control >> 1) & 1;
    if (w.LatchedBits & 0b100)
        hsc->QuadratureSingleRate = (control >> 2) & 1;
    if (ModeRefused(counter, hsc->HscMode, s.CpuType))
        s.Flags.NotExecutableFlag = 1;
}

void HighSpeedCounters::Hsc(int counter)
{
    PlcState& s = plc_.State;
    HighSpeedCounter* hsc = s.HighSpeedCounters.Find(counter);
    if (!hsc)
        return;
    const HscWiring& w = Wiring[counter];
    auto input = [&s](int number) { return s.InputSwitchImage.Get(number / 8, number % 8); };
    plc_.Driver.NoteServicesChanged();
    const int control = s.Memory.Cell(Area::SM, w.ControlByte);
    // With bit 7 clear, the counter is disabled and bits 4 to 6 are ignored.
    if ((control & 0x80) == 0) {
        hsc->HscEnabled = 0;
        return;
    }
    // No edge is counted for the moment of enabling.
    hsc->LastClockA = input(w.ClockA);
    // Single-input counters have no B, reset or direction levels to capture.
    if (w.InputB != None) {
        hsc->LastClockB = input(w.InputB);
        hsc->LastReset = input(w.Reset);
        hsc->LastDirection = input(w.InputB);
    }
    hsc->HscEnabled = 1;

    const int mode = hsc->HscMode;
    // Bit 4 loads the direction, only for modes the counter serves. Modes 0..2 take bit 3 of the
    // control byte, modes 3..5 the level of input B, and modes 6..11 are left unknown until
    // UpdateHsc counts.
    if ((control & 0x10) && Has(w.Served, mode)) {
        if (mode <= 2)
            hsc->HscDirection = (control >> 3) & 1;
        else if (mode <= 5)
            hsc->HscDirection = input(w.InputB) == 1 ? 1 : 0;
        else if (mode <= 11)
            hsc->HscDirection = -1; // known from the first count
    }
    // Bit 5 loads the preset and bit 6 the current HC value, each from the counter's SM double
    // word.
    if (control & 0x20)
        hsc->HscPreset = static_cast<std::int32_t>(s.Memory.AssembleDword(Area::SM, w.NewPreset));
    if (control & 0x40)
        s.Memory.SetCell(
            Area::HC, counter, static_cast<std::int32_t>(s.Memory.AssembleDword(Area::SM, w.NewValue)));
}

void HighSpeedCounters::UpdateHsc(int counter)
{
    PlcState& s = plc_.State;
    HighSpeedCounter* hsc = s.HighSpeedCounters.Find(counter);
    if (!hsc)
        return;
    HighSpeedCounter& c = *hsc;
    const HscWiring& w = Wiring[counter];
    auto input
        = [&s](int number) { return number == None ? 0 : s.InputSwitchImage.Get(number / 8, number % 8); };
    const int mode = c.HscMode;

    // Returning before the saved levels are updated means that, once the gate reopens, edges are
    // measured against the levels from before it closed.
    if (Has(w.StartModes, mode)) {
        const int start = input(w.Start);
        if (c.StartActiveLow == 1 ? start != 0 : start != 1)
            return; // the gate is closed: nothing counts and nothing is remembered
    }
    if (!Has(w.Served, mode))
        return;

    const int a = input(w.ClockA);
    const int b = input(w.InputB);
    // Edges come only from comparing with the levels of the previous call. A pulse that rises and
    // falls between two calls is not seen.
    const bool aRises = c.LastClockA == 0 && a == 1;
    const bool aFalls = c.LastClockA == 1 && a == 0;
    const bool bRises = c.LastClockB == 0 && b == 1;
    const bool bFalls = c.LastClockB == 1 && b == 0;
    int value = s.Memory.Cell(Area::HC, counter);
    bool counted = false;
    auto count = [&](int step, int direction) {
        value = Add(value, step);
        c.HscDirection = direction;
        counted = true;
    };

    // Modes 0..5 count one per rising A edge: up when HscDirection is 1, down otherwise.
    if (mode <= 5) {
        if (aRises) {
            value = Add(value, c.HscDirection == 1 ? 1 : -1);
            counted = true;
        }
    } else if (mode <= 8) {
        if (aRises)
            count(1, 1);
        if (bRises)
            count(-1, 0);
    } else if (mode <= 11) {
        // Single rate counts once per A cycle while B is low: up on the rise of A, down on its
        // fall.
        if (c.QuadratureSingleRate == 1) {
            if (aRises && b == 0)
                count(1, 1);
            if (aFalls && b == 0)
                count(-1, 0);
        } else {
            // Every rule that holds counts: a change of both inputs in one service counts twice.
            const bool rules[8] = { aRises && b == 0, bRises && a == 1, aFalls && b == 1, bFalls && a == 0,
                bRises && a == 0, aRises && b == 1, bFalls && a == 1, aFalls && b == 0 };
            // The first four rules count up and the last four count down. For example, A rising
            // with B low, then B rising with A high on the next call, gives two up counts.
            for (int r = 0; r < 8; ++r)
                if (rules[r])
                    count(r < 4 ? 1 : -1, r < 4 ? 1 : 0);
        }
    } else {
        // Mode 12: the pulses of the pulse output's train.
        const int lamp = s.OutputLampImage.Get(0, w.PulseOutput);
        counted = c.LastPulseLamp == 0 && lamp == 1;
        const auto pulses = static_cast<long long>(
            static_cast<std::int32_t>(s.Memory.AssembleDword(Area::SM, 72 + 10 * w.PulseOutput)));
        const long long done = pulses - s.PulseOutputs.Get(w.PulseOutput).PulseCountdown / 2;
        value = static_cast<int>(static_cast<std::uint32_t>(done));
        c.LastPulseLamp = lamp;
    }
    s.Memory.SetCell(Area::HC, counter, value);
    c.LastClockA = a;
    c.LastClockB = b;

    Interrupts& irq = plc_.Irq;
    // Checked only after a count in this call, so a value loaded by HSC equal to the preset raises
    // nothing until a count lands on it.
    if (counted && value == c.HscPreset)
        irq.RaiseInterrupt(w.PresetEvent);

    // The reset comes after the count. The preset check above has already used the counted value;
    // the event fires only on the inactive-to-active transition.
    if (Has(w.ResetModes, mode)) {
        const int reset = input(w.Reset);
        const int active = c.ResetActiveLow == 1 ? 0 : 1;
        bool edge = false;
        if (reset == active) {
            s.Memory.SetCell(Area::HC, counter, 0); // held at 0 while the input stays active
            edge = c.LastReset == 1 - active;
        }
        c.LastReset = reset;
        if (edge)
            irq.RaiseInterrupt(w.ResetEvent);
    }

    if (Has(w.DirectionEventModes, mode)) {
        bool changed = false;
        // In modes up to 5 the direction follows input B at once. Its event waits, through
        // DirectionChangePending, for the first count after the change.
        if (mode <= 5) {
            // The count above has used the old direction.
            if (b != c.LastDirection) {
                c.HscDirection = b == 1 ? 1 : 0;
                c.DirectionChangePending = 1;
            }
            c.LastDirection = b;
            if (counted && c.DirectionChangePending == 1) {
                changed = true;
                c.DirectionChangePending = 0;
            }
        } else {
            // Fires when a count leaves HscDirection different from the value saved on the
            // previous call.
            changed = counted && c.LastDirection != c.HscDirection;
            c.LastDirection = c.HscDirection;
        }
        if (changed)
            irq.RaiseInterrupt(w.DirectionEvent);
    }
}

} // namespace quarel::engine
