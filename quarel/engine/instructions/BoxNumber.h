#pragma once
// The number of a timer or counter box ("TON    T37, +10", "CTU    C5, VW20"): the one to three
// characters from column 8 up to a comma in column 9, 10 or 11, read as a decimal integer.
// The second operand begins two columns after that comma.

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/OperandSequence.h"

#include <optional>

namespace quarel::engine {

class BoxNumber {
public:
    // A box's number and its preset (PT, PV): a word read from two columns after the comma.
    struct Operands {
        bool HasNumber = false; // a comma stands in column 9, 10 or 11
        int Number = 0;
        OperandSequence Preset;

        // The preset as an INT: patterns of 32768 and more are negative.
        int ReadPreset(PlcState& s)
        {
            OperandSequence::Values v;
            Preset.Run(s, v);
            const int preset = static_cast<int>(v.Int[1]);
            return preset >= 32768 ? preset - 65536 : preset;
        }
    };

    static Operands Decode(LineView line);

    // The number, and the column of the second operand; nothing (and the column left alone)
    // when no comma stands in column 9, 10 or 11.
    static std::optional<int> Read(LineView line, int& secondColumn);

    // Timers or counters the CPU has: 64 on CPU 212, 128 on CPU 214, 256 otherwise.
    static int CountFor(int cpuType);
};

} // namespace quarel::engine
