#pragma once
// The result bits of SMB1: SM1.0 result zero, SM1.1 overflow (or the last bit shifted out),
// SM1.2 result negative, replaced together; bits 3..7 keep their values. SM1.3 reports a division
// by zero. An instruction writes each status bit it reports every time it acts, 1 on the failure
// and 0 otherwise, and leaves the bits it does not report.

#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

class ResultFlags {
public:
    // The bits of SMB1 that instructions report on their own.
    static constexpr int Overflow = 1; // SM1.1
    static constexpr int DivideByZero = 3; // SM1.3
    static constexpr int TableFull = 4; // SM1.4: ATT on a full table
    static constexpr int TableEmpty = 5; // SM1.5: FIFO or LIFO on an empty table
    static constexpr int InvalidBcd = 6; // SM1.6
    static constexpr int IllegalCharacter = 7; // SM1.7: ATH

    static void Set(PlcState& s, bool zero, bool overflow, bool negative)
    {
        const int kept = s.Memory.Cell(Area::SM, 1) & ~0x07;
        s.Memory.SetCell(Area::SM, 1, kept | (zero ? 1 : 0) | (overflow ? 2 : 0) | (negative ? 4 : 0));
    }

    // One status bit of SMB1, written as the instruction reports it.
    static void Report(PlcState& s, int bit, bool failed)
    {
        s.Memory.SetCellBit(Area::SM, 1, bit, failed ? 1 : 0);
    }

    // A division by zero stores nothing and leaves SM1.0..SM1.2 as they were.
    static void SetDivideByZero(PlcState& s) { Report(s, DivideByZero, true); }
    // A division that is not by zero clears SM1.3.
    static void ClearDivideByZero(PlcState& s) { Report(s, DivideByZero, false); }
};

} // namespace quarel::engine
