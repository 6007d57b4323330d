#pragma once
// The PLC's memory: every cell of every area, reached only through checked accessors.
// A read outside an area gives 0 and a write outside changes nothing, so no access can
// spill into a neighbouring area of the same object.

#include "quarel/engine/memory/Area.h"
#include "quarel/engine/memory/LocalMemory.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace quarel::engine {

// Where each area's cells begin in the one array that holds them all.
constexpr std::array<int, AreaCount> AreaCellOffsets()
{
    std::array<int, AreaCount> offsets {};
    int total = 0;
    for (int a = 0; a < AreaCount; ++a) {
        offsets[a] = total;
        total += AreaCells[a];
    }
    return offsets;
}

class MemoryImage {
public:
    // True when cells first .. first + count - 1 all exist in the area.
    static bool Holds(Area area, int first, int count = 1)
    {
        const int size = CellCount(area);
        return first >= 0 && count >= 0 && first <= size - count;
    }

    int Cell(Area area, int index) const { return Holds(area, index) ? cells_[Offset(area) + index] : 0; }

    void SetCell(Area area, int index, int value)
    {
        if (Holds(area, index))
            cells_[Offset(area) + index] = value;
    }

    // Bit x of a byte cell; 0 for a bit number outside 0..7.
    int CellBit(Area area, int index, int bit) const
    {
        if (bit < 0 || bit > 7)
            return 0;
        return (Cell(area, index) >> bit) & 1;
    }

    // Sets or clears bit x of a byte cell, keeping its other bits.
    void SetCellBit(Area area, int index, int bit, int value)
    {
        if (bit < 0 || bit > 7 || !Holds(area, index))
            return;
        int& cell = cells_[Offset(area) + index];
        if (value)
            cell |= 1 << bit;
        else
            cell &= ~(1 << bit);
    }

    // Big-endian words and double words over consecutive byte cells; 0 unless every cell exists.
    std::uint32_t AssembleWord(Area area, int n) const
    {
        if (!Holds(area, n, 2))
            return 0;
        const int* c = &cells_[Offset(area) + n];
        return ((static_cast<std::uint32_t>(c[0]) << 8) | (static_cast<std::uint32_t>(c[1]) & 0xFFu))
            & 0xFFFFu;
    }
    std::uint32_t AssembleDword(Area area, int n) const
    {
        if (!Holds(area, n, 4))
            return 0;
        const int* c = &cells_[Offset(area) + n];
        return (static_cast<std::uint32_t>(c[0]) << 24) | ((static_cast<std::uint32_t>(c[1]) & 0xFFu) << 16)
            | ((static_cast<std::uint32_t>(c[2]) & 0xFFu) << 8) | (static_cast<std::uint32_t>(c[3]) & 0xFFu);
    }
    // The reverse; writes nothing unless every cell exists. Cells receive bytes 0..255.
    void SplitWord(Area area, int n, std::uint32_t value)
    {
        if (!Holds(area, n, 2))
            return;
        int* c = &cells_[Offset(area) + n];
        c[0] = static_cast<int>((value & 0xFF00u) >> 8);
        c[1] = static_cast<int>(value & 0xFFu);
    }
    void SplitDword(Area area, int n, std::uint32_t value)
    {
        if (!Holds(area, n, 4))
            return;
        int* c = &cells_[Offset(area) + n];
        c[0] = static_cast<int>((value & 0xFF000000u) >> 24);
        c[1] = static_cast<int>((value & 0xFF0000u) >> 16);
        c[2] = static_cast<int>((value & 0xFF00u) >> 8);
        c[3] = static_cast<int>(value & 0xFFu);
    }

    // A byte (the low 8 bits), word or double word written over byte cells; false, with
    // nothing written, unless every cell exists.
    bool Write(Area area, int n, int width, std::uint32_t value)
    {
        if (!Holds(area, n, width))
            return false;
        int* c = &cells_[Offset(area) + n];
        switch (width) {
        case 1:
            c[0] = static_cast<int>(value & 0xFFu);
            break;
        case 2:
            c[0] = static_cast<int>((value & 0xFF00u) >> 8);
            c[1] = static_cast<int>(value & 0xFFu);
            break;
        default:
            c[0] = static_cast<int>((value & 0xFF000000u) >> 24);
            c[1] = static_cast<int>((value & 0xFF0000u) >> 16);
            c[2] = static_cast<int>((value & 0xFF00u) >> 8);
            c[3] = static_cast<int>(value & 0xFFu);
            break;
        }
        return true;
    }

    void Clear(Area area, int first, int count);

    // The L area, the running routine's local memory, saved into, loaded from or exchanged with
    // another routine's.
    void SaveLocals(LocalMemory& to) const
    {
        std::memcpy(to.Cells.data(), &cells_[Offset(Area::L)], sizeof to.Cells);
    }
    void LoadLocals(const LocalMemory& from)
    {
        std::memcpy(&cells_[Offset(Area::L)], from.Cells.data(), sizeof from.Cells);
    }
    void SwapLocals(LocalMemory& with)
    {
        int* l = &cells_[Offset(Area::L)];
        for (int i = 0; i < LocalMemory::Size; ++i)
            std::swap(l[i], with.Cells[static_cast<std::size_t>(i)]);
    }

    bool operator==(const MemoryImage&) const = default;

private:
    static constexpr std::array<int, AreaCount> AreaOffsets = AreaCellOffsets();
    static constexpr int TotalCells = AreaOffsets[AreaCount - 1] + AreaCells[AreaCount - 1];

    static int Offset(Area area) { return AreaOffsets[static_cast<int>(area)]; }

    std::array<std::int32_t, TotalCells> cells_ {};
};

} // namespace quarel::engine
