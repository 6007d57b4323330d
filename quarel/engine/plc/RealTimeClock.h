#pragma once
// The simulated CPU clock (CpuClock, ClockOffsets in the PlcState): the PC's local time shifted
// field by field by the offsets of the clock dialog. Every tick recomputes the hour, minute and
// second from the PC; the date fields keep what the start, the dialog, TODW or the TD 200 gave
// them, and move on by a day each time the CPU's time passes midnight (backwards too).

#include <cstdint>
#include <optional>

namespace quarel::engine {

class Plc;

class RealTimeClock {
public:
    explicit RealTimeClock(Plc& plc)
        : plc_(plc)
    {
    }

    // The eight fields from the PC's local time: "%y", "%m", "%d", "%H", "%M", "%S", "%S", "%w".
    void SetFromPc();

    // Once per tick, before status pane 3 is written: hour, minute and second from the PC less
    // the offsets, brought into 0-23, 0-59 and 0-59, the days carried into the date.
    void UpdateCpuClock();

    // Moves the date fields (year, month, day, weekday) by a number of days. A field outside
    // its range is brought into it by the first step that passes it.
    static void AddDays(int (&date)[4], long long days);

private:
    Plc& plc_;
    // Which CPU day the last tick fell on (counted from the PC's date), and the offsets it was
    // computed with: new offsets come with a date of their own, so no day is carried across them.
    std::optional<long long> lastDay_;
    int lastOffsets_[3] {};
};

} // namespace quarel::engine
