#pragma once
// The result bits of SMB1: SM1.0 result zero, SM1.1 overflow (or the last bit shifted out),
// SM1.2 result negative, replaced together; bits 3..7 keep their values. SM1.3 reports an
// integer division by zero.

#include "quarel/engine/PlcState.h"

namespace quarel::engine {

class ResultFlags {
public:
    static void Set(PlcState& s, bool zero, bool overflow, bool negative)
    {
        const int kept = s.Memory.Cell(Area::SM, 1) & ~0x07;
        s.Memory.SetCell(Area::SM, 1, kept | (zero ? 1 : 0) | (overflow ? 2 : 0) | (negative ? 4 : 0));
    }

    // A division by zero stores nothing and leaves SM1.0..SM1.2 as they were.
    static void SetDivideByZero(PlcState& s) { s.Memory.SetCellBit(Area::SM, 1, 3, 1); }
};

} // namespace quarel::engine
