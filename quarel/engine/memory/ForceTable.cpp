#include "quarel/engine/memory/ForceTable.h"

namespace quarel::engine {

namespace {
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

void ForceTable::Set(ForcedArea area, int index, ForcedValue value)
{
    auto& v = values_[static_cast<int>(area)];
    if (index >= 0 && index < static_cast<int>(v.size()))
        v[index] = value;
}

} // namespace quarel::engine
