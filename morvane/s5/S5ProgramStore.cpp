#include "morvane/s5/S5ProgramStore.h"

#include <algorithm>

namespace morvane::s5 {

bool S5ProgramStore::HasProgram() const
{
    return std::any_of(Code.begin(), Code.end(), [](int b) { return b != 0; });
}

void S5ProgramStore::ClearCode()
{
    Code.fill(0);
    Position = 0;
}

void S5ProgramStore::ClearForRun()
{
    for (auto& row : Markers) {
        row.fill(0);
    }
    TimerBit.fill(0);
    TimerCount.fill(0);
    TimerRunning.fill(0);
    CounterBit.fill(0);
    CounterCount.fill(0);
}

} // namespace morvane::s5
