#pragma once
// One operand read, worked out from the program line once: where the value comes from (a
// constant, a location named by the operand, or the location a pointer register leads to at the
// time of the read) and the traces the read leaves behind in the PlcState for the stores and
// the next read (letters, numbers, the columns where the next operands begin).

#include "quarel/engine/memory/Location.h"

#include <cstdint>

namespace quarel::engine {

struct DecodedOperand {
    enum class Source : std::uint8_t {
        Nothing, // reads 0; the location is none
        Constant, // Value (integer reads) or RealValue (real reads); the location is none
        Memory, // the location Where
        Pointer, // followed from the pointer held in the register Where
    };
    // Which member of the PlcState a trace goes to.
    enum class Slot : std::uint8_t {
        None,
        First, // FirstOperandNumber
        Second, // SecondOperandNumber, SecondOperandColumn
        Third, // ThirdOperandColumn
    };
    // How the third byte operand cuts its value.
    enum class ByteCut : std::uint8_t { None, Always, WhenCells };

    Source From = Source::Nothing;
    std::uint8_t Width = 1; // bytes read: 1, 2 or 4
    bool Fault = false; // the read raises the parameter error (a direct operand that cannot exist)
    bool SetsLetters = true;
    char Letter1 = 0;
    char Letter2 = 0;
    Slot NumberSlot = Slot::None; // takes Number
    Slot ColumnSlot = Slot::None; // takes Column
    Slot LastSlot = Slot::None; // LastOperandLocation takes the location, LastOperandNumber this number
    bool SetsFirstLocation = false;
    ByteCut Cut = ByteCut::None;
    // The location (Memory), or the register (Pointer), kept in parts so a read stays small.
    LocationKind WhereKind = LocationKind::None;
    Area WhereArea = Area::V;
    bool WhereDirect = true;
    std::int16_t Column = 0;
    int Number = 0;
    int WhereIndex = 0;
    union {
        std::uint32_t Value; // integer reads
        double RealValue; // real reads
    };

    DecodedOperand()
        : RealValue(0.0)
    {
    }

    Location Where() const { return { WhereKind, WhereArea, WhereIndex, 0, WhereDirect }; }
    void SetWhere(const Location& where)
    {
        WhereKind = where.Kind;
        WhereArea = where.Where;
        WhereIndex = where.Index;
        WhereDirect = where.Direct;
    }
};

// Where an indexed read ("At") of the first operand's run finds element index.
struct DecodedRun {
    enum class Base : std::uint8_t {
        None, // the operand names no run: reads 0
        Named, // the run of Where's kind and area, indexed directly
        FirstOperand, // the pointer's run: from FirstOperandLocation, offset from FirstOperandNumber
    };
    Base From = Base::None;
    Location Where;
};

} // namespace quarel::engine

namespace quarel::engine {

// A read at the column an earlier read leaves in SecondOperandColumn. When the earlier read of
// the same line gives that column, the operand is decoded with the line; otherwise the column is
// one an earlier line left, and the operand is decoded for it when it is read, again only when
// that column changes.
struct DecodedFollowingOperand {
    DecodedOperand Operand;
    int Column = -1; // the column Operand was decoded for, when not known
    std::uint8_t Width = 2;
    bool Real = false;
    bool Known = true;
};

} // namespace quarel::engine
