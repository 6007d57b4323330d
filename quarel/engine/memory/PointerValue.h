#pragma once
// The 32-bit pointer: area code in bits 24..27, byte offset in bits 0..23 (twice the number
// for timers and counters). The analog areas are words: a pointer into them is followed as a
// word (OperandReader).

#include "quarel/engine/memory/Location.h"

#include <cstdint>

namespace quarel::engine {

class PointerValue {
public:
    static constexpr int CodeI = 0;
    static constexpr int CodeQ = 1;
    static constexpr int CodeM = 2;
    static constexpr int CodeS = 3;
    static constexpr int CodeSM = 5;
    static constexpr int CodeAI = 6;
    static constexpr int CodeAQ = 7;
    static constexpr int CodeV = 8;
    static constexpr int CodeT = 9;
    static constexpr int CodeC = 10;

    static std::uint32_t MakePointer(int areaCode, int offset)
    {
        return (static_cast<std::uint32_t>(areaCode) << 24) + static_cast<std::uint32_t>(offset);
    }

    static int AreaCode(std::uint32_t pointer) { return static_cast<int>((pointer & 0x0F000000u) >> 24); }
    static int Offset(std::uint32_t pointer) { return static_cast<int>(pointer & 0x00FFFFFFu); }

    // Where the pointer leads. Codes without an area lead to the pointer itself.
    static Location FollowPointer(std::uint32_t pointer)
    {
        const int offset = Offset(pointer);
        const int code = AreaCode(pointer);
        if (code <= CodeV && code != CodeNone)
            return Location::Cells(CellAreas[code], offset, false);
        if (code == CodeT)
            return Location::OfTimer(offset / 2, false);
        if (code == CodeC)
            return Location::OfCounter(offset / 2, false);
        return { LocationKind::PointerItself, Area::V, 0, pointer, false };
    }

private:
    static constexpr int CodeNone = 4;
    // The cells each code up to V leads into (code 4 leads into none).
    static constexpr Area CellAreas[]
        = { Area::I, Area::Q, Area::M, Area::S, Area::V, Area::SM, Area::AIW, Area::AQW, Area::V };
};

} // namespace quarel::engine
