#pragma once
// Where an operand lives once it has been resolved: a run of cells of an area, a timer or
// counter current value, or nothing. A pointer operand is followed once into a location and
// every element of a multi-element instruction is reached from it.

#include "quarel/engine/memory/Area.h"

#include <cstdint>

namespace quarel::engine {

enum class LocationKind : std::uint8_t {
    None, // a constant, an unknown form, or an operand that could not be resolved
    Cells, // cells of Area from Index on (whole cells for AC, HC, AIW, AQW)
    Timer, // the current value of timer Index
    Counter, // the current value of counter Index
    PointerItself // a pointer of an area code without an area: reads give the pointer
};

struct Location {
    LocationKind Kind = LocationKind::None;
    Area Where = Area::V;
    int Index = 0;
    std::uint32_t Pointer = 0; // the pattern, for PointerItself
    bool Direct = true; // named by the operand itself; false when reached through a pointer or a run

    bool operator==(const Location&) const = default;

    static Location Cells(Area area, int index, bool direct = true)
    {
        return { LocationKind::Cells, area, index, 0, direct };
    }
    static Location OfTimer(int number, bool direct = true)
    {
        return { LocationKind::Timer, Area::V, number, 0, direct };
    }
    static Location OfCounter(int number, bool direct = true)
    {
        return { LocationKind::Counter, Area::V, number, 0, direct };
    }
};

} // namespace quarel::engine
