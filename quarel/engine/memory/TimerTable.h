#pragma once
// The 256 timers T0..T255. Their forced values live in the ForceTable.

#include <array>

namespace quarel::engine {

struct TimerEntry {
    int Current = 0; // current value in the timer's resolution; the word operand T n
    int Preset = 0;
    int Done = 0; // the bit operand T n
    int Running = 0;
};

class TimerTable {
public:
    static constexpr int Count = 256;

    static bool Holds(int number) { return number >= 0 && number < Count; }

    // A copy of the entry; all zero for a number outside the table.
    TimerEntry Get(int number) const { return Holds(number) ? entries_[number] : TimerEntry {}; }

    // The entry to change, or nullptr outside the table.
    TimerEntry* Find(int number) { return Holds(number) ? &entries_[number] : nullptr; }

    void ClearAll() { entries_.fill(TimerEntry {}); }

private:
    std::array<TimerEntry, Count> entries_ {};
};

} // namespace quarel::engine
