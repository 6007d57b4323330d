#pragma once
// The bit operand of a contact, coil, set or reset at column 7: I, Q, M, V, L or SM with a
// byte and a bit number, or T and C with a number.

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/OperandRangeTable.h"
#include "quarel/engine/state/PlcState.h"

#include <cstdint>

namespace quarel::engine {

enum class BitArea : std::uint8_t { I, Q, M, SM, V, L, T, C, Other };

struct BitOperand {
    BitArea Where = BitArea::Other;
    int Byte = 0; // the number, for T and C
    int Bit = 0;

    // Byte number from column 8 (9 for SM), bit number after the first '.'. T and C: when
    // shortNumber, the number is read from at most the three characters of columns 8..10 (as
    // contacts read it), otherwise up to the ','.
    static BitOperand Parse(LineView line, bool shortNumber) { return ParseAt(line, 7, shortNumber, false); }

    // The same for the letters at `column`; with `second`, the bit number is the one after the
    // first '.' past the first ',' (an operand that follows another).
    static BitOperand ParseAt(LineView line, int column, bool shortNumber, bool second);

    // The area the letters at `column` name (SM takes two) and the column after them: every reader
    // of an operand's area takes it from here. Other where they name none.
    struct AreaLetters {
        BitArea Where = BitArea::Other;
        int Next = 0;
    };
    static AreaLetters AreaAt(LineView line, int column);

    // Byte and bit numbers of any letter, as the immediate forms read them.
    static BitOperand ParseAsInput(LineView line);

    // Within the CPU's range table. The SM bit number is checked only when asked (set and
    // reset); bit numbers of the other bit areas must be 0..7.
    bool InRange(const OperandRanges& ranges, bool checkSmBit) const;

    // The bit as contacts read it: I, Q and M from the bit images, SM, V and L from the byte
    // cells, T and C their done bits. 0 where the operand names no bit.
    int Read(const PlcState& state) const;

    // Writes the bit as "=" does: bit images for I, Q and M, byte cells for SM, V and L.
    // Nothing for other areas or bits that do not exist.
    void Write(PlcState& state, int value) const;
};

inline int BitOperand::Read(const PlcState& s) const
{
    switch (Where) {
    case BitArea::I:
        return s.ProcessInputBits.Get(Byte, Bit);
    case BitArea::Q:
        return s.ProcessOutputBits.Get(Byte, Bit);
    case BitArea::M:
        return s.MarkerBits.Get(Byte, Bit);
    case BitArea::SM:
        return s.Memory.CellBit(Area::SM, Byte, Bit);
    case BitArea::V:
        return s.Memory.CellBit(Area::V, Byte, Bit);
    case BitArea::L:
        return s.Memory.CellBit(Area::L, Byte, Bit);
    case BitArea::T:
        return s.Timers.Get(Byte).Done;
    case BitArea::C:
        return s.Counters.Get(Byte).Done;
    case BitArea::Other:
        return 0;
    }
    return 0;
}

inline void BitOperand::Write(PlcState& s, int value) const
{
    switch (Where) {
    case BitArea::I:
        s.ProcessInputBits.Set(Byte, Bit, value);
        break;
    case BitArea::Q:
        s.ProcessOutputBits.Set(Byte, Bit, value);
        break;
    case BitArea::M:
        s.MarkerBits.Set(Byte, Bit, value);
        break;
    case BitArea::SM:
        s.Memory.SetCellBit(Area::SM, Byte, Bit, value == 1);
        break;
    case BitArea::V:
        s.Memory.SetCellBit(Area::V, Byte, Bit, value == 1);
        break;
    case BitArea::L:
        s.Memory.SetCellBit(Area::L, Byte, Bit, value == 1);
        break;
    default:
        break;
    }
}

} // namespace quarel::engine
