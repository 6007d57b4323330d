#pragma once
// The 64 L bytes of one routine. The running routine's L memory is the L area of MemoryImage;
// the others are kept in these while it runs: the caller's in the call's level, and each
// routine's own between its runs. Cells outside read 0 and are never written.

#include "quarel/engine/memory/Area.h"

#include <array>
#include <cstdint>

namespace quarel::engine {

struct LocalMemory {
    static constexpr int Size = CellCount(Area::L);

    std::array<std::int32_t, Size> Cells {};

    static bool Holds(int first, int count = 1) { return first >= 0 && count >= 0 && first <= Size - count; }

    int Cell(int n) const { return Holds(n) ? Cells[static_cast<std::size_t>(n)] : 0; }

    int Bit(int n, int bit) const { return bit >= 0 && bit <= 7 ? (Cell(n) >> bit) & 1 : 0; }

    void SetBit(int n, int bit, int value)
    {
        if (bit < 0 || bit > 7 || !Holds(n))
            return;
        std::int32_t& cell = Cells[static_cast<std::size_t>(n)];
        if (value)
            cell |= 1 << bit;
        else
            cell &= ~(1 << bit);
    }

    // A byte, big-endian word or double word; 0 unless every cell exists.
    std::uint32_t Value(int n, int width) const
    {
        if (!Holds(n, width))
            return 0;
        std::uint32_t value = 0;
        for (int k = 0; k < width; ++k)
            value
                = (value << 8) | (static_cast<std::uint32_t>(Cells[static_cast<std::size_t>(n + k)]) & 0xFFu);
        return value;
    }
};

} // namespace quarel::engine
