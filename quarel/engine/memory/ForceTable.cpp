#include "quarel/engine/memory/ForceTable.h"

#include <algorithm>

namespace quarel::engine {

namespace {
// Indexed in ForcedArea order (IB, QB, MB, VB, Timer, Counter, AIW, AQW), so this order must match
// the enum.
constexpr std::array<int, 8> Sizes { 16, 16, 32, 10240, 256, 256, 36, 36 };
}

ForceTable::ForceTable()
{
    for (int a = 0; a < 8; ++a)
        values_[a].resize(Sizes[a]);
}

int ForceTable::Size(ForcedArea area)
{
    return Sizes[static_cast<int>(area)];
}

void ForceTable::SetBit(BitStates& states, int& count, int byte, int bit, int state)
{
    if (!BitHolds(byte, bit))
        return;
    int& entry = states[byte][bit];
    // The count changes by new minus old: NotForced to ForcedOn adds 1, ForcedOn to ForcedOff adds
    // 0, and ForcedOff to NotForced subtracts 1.
    count += (state != NotForced ? 1 : 0) - (entry != NotForced ? 1 : 0);
    entry = state;
}

void ForceTable::Set(ForcedArea area, int index, ForcedValue value)
{
    const int a = static_cast<int>(area);
    auto& v = values_[a];
    if (index < 0 || index >= static_cast<int>(v.size()))
        return;
    v[index] = value;
    std::vector<int>& forced = forced_[a];
    // A binary search keeps the list ascending and free of duplicates, so forcing the same index
    // twice lists it once.
    const auto at = std::lower_bound(forced.begin(), forced.end(), index);
    const bool listed = at != forced.end() && *at == index;
    if (value.Forced == 1 && !listed)
        forced.insert(at, index);
    else if (value.Forced != 1 && listed)
        forced.erase(at);
}

void ForceTable::ClearBits()
{
    input_ = {};
    output_ = {};
    inputBitsForced_ = 0;
    outputBitsForced_ = 0;
}

void ForceTable::Clear()
{
    ClearBits();
    for (int a = 0; a < 8; ++a) {
        std::fill(values_[a].begin(), values_[a].end(), ForcedValue {});
        forced_[a].clear();
    }
}

} // namespace quarel::engine
