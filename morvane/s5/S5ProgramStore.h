#pragma once
// The imported S5 machine code and the state the S5 interpreter keeps between scans.

#include <array>
#include <cstdint>

namespace morvane::s5 {

inline constexpr int S5CodeSize = 1000;
inline constexpr int S5TimerCount = 256;
inline constexpr int S5CounterCount = 256;
inline constexpr int S5MarkerBytes = 256;
inline constexpr int S5CounterMax = 999;

struct S5ProgramStore {
    // One byte value per entry; an instruction is the pair at an even index.
    std::array<int, S5CodeSize> Code {};
    // The listing's position and the interpreter's program counter.
    int Position = 0;

    std::array<std::array<int, 8>, S5MarkerBytes> Markers {};
    std::array<int, S5TimerCount> TimerBit {};
    std::array<int, S5TimerCount> TimerCount {}; // remaining scans; -1 once an SE has run out
    std::array<int, S5TimerCount> TimerRunning {};
    std::array<int, S5CounterCount> CounterBit {};
    std::array<int, S5CounterCount> CounterCount {};
    // Each counter remembers the last result of its own count-up and count-down; the
    // count-down memory starts at 1 so that a result already 1 at the first scan does not count.
    std::array<int, S5CounterCount> CountUpEdge {};
    std::array<int, S5CounterCount> CountDownEdge = [] {
        std::array<int, S5CounterCount> edges {};
        edges.fill(1);
        return edges;
    }();

    // A code byte; 0 past the end of the store.
    int At(int index) const
    {
        return index >= 0 && index < S5CodeSize ? Code[static_cast<std::size_t>(index)] : 0;
    }
    bool HasProgram() const;
    // Empties the code and the position (the import's "clear the program").
    void ClearCode();
    // What RUN clears when an S5 program is loaded: markers, timers and counters (the edge
    // memories and the reload flag stay).
    void ClearForRun();
};

} // namespace morvane::s5
