#pragma once
// The 256 counters C0..C255. The two input memories survive a memory reset; their forced
// values live in the ForceTable.

#include <array>

namespace quarel::engine {

struct CounterEntry {
    int Current = 0; // the word operand C n
    int Preset = 0;
    int Done = 0; // the bit operand C n
    int CountInputMemory = 0; // previous count-up input (count-down input of a down counter)
    int CountDownMemory = 0; // previous count-down input of an up-down counter
};

class CounterTable {
public:
    static constexpr int Count = 256;

    static bool Holds(int number) { return number >= 0 && number < Count; }

    CounterEntry Get(int number) const { return Holds(number) ? entries_[number] : CounterEntry {}; }

    CounterEntry* Find(int number) { return Holds(number) ? &entries_[number] : nullptr; }

    // The memory reset: every field but the input memories.
    void ClearValues()
    {
        for (CounterEntry& e : entries_) {
            e.Current = 0;
            e.Preset = 0;
            e.Done = 0;
        }
    }

private:
    std::array<CounterEntry, Count> entries_ {};
};

} // namespace quarel::engine
