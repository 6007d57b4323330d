// The CPU clock's offsets from the PC clock, and the part check boxes of the erase and load
// dialogs.
#include "quarel/state/CpuClockSetting.h"
#include "quarel/state/PartChoice.h"

#include <gtest/gtest.h>

#include <array>

using quarel::engine::LocalTime;
using quarel::engine::PlcState;
using quarel::state::ClockEntry;
using quarel::state::CpuClockSetting;
using quarel::state::PartChoice;

namespace {

// Values copies the eight cells of a CheckedArray into a std::array, so one EXPECT_EQ compares all
// eight and prints them on failure.
std::array<int, 8> Values(const base::CheckedArray<int, 8>& a)
{
    std::array<int, 8> v {};
    for (int k = 0; k < 8; ++k)
        v[static_cast<std::size_t>(k)] = a.Get(k);
    return v;
}

} // namespace

TEST(CpuClockSetting, AdjustKeepsTheEnteredValuesAsDistancesFromThePcClock)
{
    auto state = std::make_unique<PlcState>();
    const LocalTime pc { 2026, 3, 15, 10, 0, 0, 0 }; // Sunday 15 March 2026, 10:00:00
    ClockEntry entry;
    entry.Year = 25;
    entry.MonthIndex = 11; // December
    entry.DayIndex = 30; // 31st
    entry.WeekdayIndex = 3;
    entry.Hour = 10;
    entry.Minute = 20;
    entry.Second = 30;
    CpuClockSetting::Adjust(*state, pc, entry);
    // Each offset is the PC's value minus the entered one, with list indices turned into values:
    // month index 11 is 12, so 3 - 12 = -9; day index 30 is 31, so 15 - 31 = -16; the weekday
    // index is used as it is, so 0 - 3 = -3. Seconds fill two cells.
    EXPECT_EQ(Values(state->ClockOffsets), (std::array<int, 8> { 1, -9, -16, 0, -20, -30, -30, -3 }));
    EXPECT_EQ(Values(state->CpuClock), (std::array<int, 8> { 25, 12, 31, 10, 20, 30, 30, 3 }));

    // Nothing chosen in a list counts as index -1.
    entry.WeekdayIndex = -1;
    CpuClockSetting::Adjust(*state, pc, entry);
    // The PC's weekday 0 minus index -1 gives 1.
    EXPECT_EQ(state->ClockOffsets.Get(7), 1);

    const LocalTime later { 2026, 3, 16, 23, 59, 58, 1 };
    CpuClockSetting::SameAsPc(*state, later);
    EXPECT_EQ(Values(state->ClockOffsets), (std::array<int, 8> {}));
    // SameAsPc clears every offset and copies the PC's time, keeping only the last two digits of
    // the year, 2026 as 26.
    EXPECT_EQ(Values(state->CpuClock), (std::array<int, 8> { 26, 3, 16, 23, 59, 58, 58, 1 }));

    // Current turns the clock back into list indices: month 3 becomes index 2 and day 16 becomes
    // 15, while weekday 1 stays 1.
    const ClockEntry shown = CpuClockSetting::Current(*state);
    EXPECT_EQ(shown.Year, 26);
    EXPECT_EQ(shown.MonthIndex, 2);
    EXPECT_EQ(shown.DayIndex, 15);
    EXPECT_EQ(shown.WeekdayIndex, 1);
    EXPECT_EQ(shown.Hour, 23);
}

TEST(PartChoice, AllAndThePartsFollowEachOther)
{
    struct Case {
        const char* name;
        PartChoice before; // the boxes as the click left them
        int clicked; // 0 "All", 1-3 a part
        PartChoice after;
    };
    const Case cases[] = {
        { "clearing All clears the parts", { 0, 1, 1, 1 }, 0, { 0, 0, 0, 0 } },
        { "ticking All ticks the parts", { 1, 0, 1, 0 }, 0, { 1, 1, 1, 1 } },
        { "clearing a part clears All", { 1, 0, 1, 1 }, 1, { 0, 0, 1, 1 } },
        { "ticking the last part ticks All", { 0, 1, 1, 1 }, 2, { 1, 1, 1, 1 } },
        { "ticking one of two leaves All clear", { 0, 1, 0, 0 }, 1, { 0, 1, 0, 0 } },
    };
    for (const Case& c : cases) {
        PartChoice choice = c.before;
        if (c.clicked == 0) {
            // A click on All passes All's new state on to all three parts.
            choice.AllClicked();
        } else {
            // The test passes the clicked part's value as the click left it; PartClicked then sets
            // All to match, per the cases above, ticking it once every part is ticked and clearing
            // it when any part is cleared.
            const int value = c.clicked == 1 ? choice.LogicBlock
                : c.clicked == 2             ? choice.DataBlock
                                             : choice.CpuConfiguration;
            choice.PartClicked(value);
        }
        EXPECT_EQ(choice, c.after) << c.name;
    }
    // AnyPart looks only at the three parts, so a ticked All alone counts as none.
    EXPECT_FALSE((PartChoice { 1, 0, 0, 0 }.AnyPart()));
    EXPECT_TRUE((PartChoice { 0, 0, 0, 1 }.AnyPart()));
}
