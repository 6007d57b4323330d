#include "quarel/engine/memory/MemoryImage.h"

namespace quarel::engine {

void MemoryImage::SetCellBit(Area area, int index, int bit, int value)
{
    if (bit < 0 || bit > 7 || !Holds(area, index))
        return;
    int& cell = cells_[Offset(area) + index];
    if (value)
        cell |= 1 << bit;
    else
        cell &= ~(1 << bit);
}

std::uint32_t MemoryImage::AssembleWord(Area area, int n) const
{
    if (!Holds(area, n, 2))
        return 0;
    const int* c = &cells_[Offset(area) + n];
    return ((static_cast<std::uint32_t>(c[0]) << 8) | (static_cast<std::uint32_t>(c[1]) & 0xFFu)) & 0xFFFFu;
}

std::uint32_t MemoryImage::AssembleDword(Area area, int n) const
{
    if (!Holds(area, n, 4))
        return 0;
    const int* c = &cells_[Offset(area) + n];
    return (static_cast<std::uint32_t>(c[0]) << 24) | ((static_cast<std::uint32_t>(c[1]) & 0xFFu) << 16)
        | ((static_cast<std::uint32_t>(c[2]) & 0xFFu) << 8) | (static_cast<std::uint32_t>(c[3]) & 0xFFu);
}

void MemoryImage::SplitWord(Area area, int n, std::uint32_t value)
{
    if (!Holds(area, n, 2))
        return;
    int* c = &cells_[Offset(area) + n];
    c[0] = static_cast<int>((value & 0xFF00u) >> 8);
    c[1] = static_cast<int>(value & 0xFFu);
}

void MemoryImage::SplitDword(Area area, int n, std::uint32_t value)
{
    if (!Holds(area, n, 4))
        return;
    int* c = &cells_[Offset(area) + n];
    c[0] = static_cast<int>((value & 0xFF000000u) >> 24);
    c[1] = static_cast<int>((value & 0xFF0000u) >> 16);
    c[2] = static_cast<int>((value & 0xFF00u) >> 8);
    c[3] = static_cast<int>(value & 0xFFu);
}

void MemoryImage::Clear(Area area, int first, int count)
{
    for (int i = first; i < first + count; ++i)
        SetCell(area, i, 0);
}

} // namespace quarel::engine
