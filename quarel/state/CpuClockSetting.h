#pragma once
// The simulated CPU's clock is kept as a distance from the PC's clock, field by field with no
// carry between fields. The clock dialog's two buttons set it.

#include "quarel/engine/PlcHost.h"
#include "quarel/engine/PlcState.h"

namespace quarel::state {

// What the clock dialog holds: the numbers typed and the indexes chosen in its three lists
// (-1 when nothing is chosen).
struct ClockEntry {
    int Year = 0; // two digits
    int MonthIndex = -1; // month - 1
    int DayIndex = -1; // day - 1
    int WeekdayIndex = -1; // 0 = Sunday
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

class CpuClockSetting {
public:
    // "Adjust": each offset is the PC's field minus the entered one, and each current value the
    // PC's field minus its offset, so the CPU shows the entered values.
    static void Adjust(engine::PlcState& state, const engine::LocalTime& now, const ClockEntry& entry);

    // "Same as PC": the current values from the PC, every offset 0.
    static void SameAsPc(engine::PlcState& state, const engine::LocalTime& now);

    // The dialog's fields from the current values.
    static ClockEntry Current(const engine::PlcState& state);
};

} // namespace quarel::state
