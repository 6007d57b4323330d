#include "quarel/state/CpuClockSetting.h"

#include <array>

namespace quarel::state {

namespace {

// year (two digits), month, day, hour, minute, second, second again, weekday
std::array<int, 8> Fields(const engine::LocalTime& t)
{
    return { t.Year % 100, t.Month, t.Day, t.Hour, t.Minute, t.Second, t.Second, t.Weekday };
}

} // namespace

void CpuClockSetting::Adjust(engine::PlcState& state, const engine::LocalTime& now, const ClockEntry& entry)
{
    const std::array<int, 8> pc = Fields(now);
    const std::array<int, 8> entered { entry.Year, entry.MonthIndex + 1, entry.DayIndex + 1, entry.Hour,
        entry.Minute, entry.Second, entry.Second, entry.WeekdayIndex };
    for (int k = 0; k < 8; ++k) {
        const int offset = pc[static_cast<std::size_t>(k)] - entered[static_cast<std::size_t>(k)];
        state.ClockOffsets.Set(k, offset);
        state.CpuClock.Set(k, pc[static_cast<std::size_t>(k)] - offset);
    }
}

void CpuClockSetting::SameAsPc(engine::PlcState& state, const engine::LocalTime& now)
{
    const std::array<int, 8> pc = Fields(now);
    for (int k = 0; k < 8; ++k) {
        state.CpuClock.Set(k, pc[static_cast<std::size_t>(k)]);
        state.ClockOffsets.Set(k, 0);
    }
}

ClockEntry CpuClockSetting::Current(const engine::PlcState& state)
{
    ClockEntry entry;
    entry.Year = state.CpuClock.Get(0);
    entry.MonthIndex = state.CpuClock.Get(1) - 1;
    entry.DayIndex = state.CpuClock.Get(2) - 1;
    entry.Hour = state.CpuClock.Get(3);
    entry.Minute = state.CpuClock.Get(4);
    entry.Second = state.CpuClock.Get(5);
    entry.WeekdayIndex = state.CpuClock.Get(7);
    return entry;
}

} // namespace quarel::state
