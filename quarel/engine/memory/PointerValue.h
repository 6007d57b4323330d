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
    // Code 4 has no area: it reads the pointer itself.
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
        switch (AreaCode(pointer)) {
        case CodeI:
            return Location::Cells(Area::I, offset, false);
        case CodeQ:
            return Location::Cells(Area::Q, offset, false);
        case CodeM:
            return Location::Cells(Area::M, offset, false);
        case CodeS:
            return Location::Cells(Area::S, offset, false);
        case CodeSM:
            return Location::Cells(Area::SM, offset, false);
        case CodeAI:
            return Location::Cells(Area::AIW, offset, false);
        case CodeAQ:
            return Location::Cells(Area::AQW, offset, false);
        case CodeV:
            return Location::Cells(Area::V, offset, false);
        case CodeT:
            return Location::OfTimer(offset / 2, false);
        case CodeC:
            return Location::OfCounter(offset / 2, false);
        default:
            return { LocationKind::PointerItself, Area::V, 0, pointer, false };
        }
    }
};

} // namespace quarel::engine
