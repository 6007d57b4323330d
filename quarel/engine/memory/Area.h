#pragma once
// The areas of the PLC memory. The byte areas hold one cell per PLC byte; AC, HC and the
// analog words hold a whole value per cell.

#include <array>
#include <cstdint>

namespace quarel::engine {

enum class Area : std::uint8_t { I, Q, M, V, L, S, SM, AC, HC, AIW, AQW };

inline constexpr int AreaCount = 11;

// Cells per area. The analog areas are indexed by byte address 0..35, so the fourth
// 4-channel module of a CPU 224 XP (AIW34) has its cell.
inline constexpr std::array<int, AreaCount> AreaCells { 16, 16, 32, 10240, 64, 32, 195, 4, 6, 36, 36 };

constexpr int CellCount(Area area)
{
    return AreaCells[static_cast<int>(area)];
}

constexpr bool IsByteArea(Area area)
{
    return area <= Area::SM;
}

} // namespace quarel::engine
