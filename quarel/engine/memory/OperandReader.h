#pragma once
// The readers of byte, word, double-word and real operands. Each reads the line at
// ProgramCounter afresh, resolves the operand once into a Location (following a pointer a
// single time), and leaves the letters, numbers and columns behind in the PlcState for the
// next reader and the stores.
//
// A direct operand outside its area raises the parameter error and reads 0; a pointer or a
// run that leaves its area reads 0 silently.

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/memory/Location.h"

#include <cstdint>

namespace quarel::engine {

class PlcState;

class OperandReader {
public:
    explicit OperandReader(PlcState& state)
        : s_(state)
    {
    }

    int ReadByteOperand1();
    int ReadByteOperand2();
    int ReadByteOperand3();
    int ReadByteAt(int index);
    int ReadWordOperand1();
    int ReadWordOperand2();
    int ReadWordAt(int index);
    std::int32_t ReadDwordOperand1();
    std::int32_t ReadDwordOperand2();
    std::int32_t ReadDwordAt(int index);
    double ReadRealOperand1();
    double ReadRealOperand2();
    double ReadRealAt(int index);

    // The value of width 1, 2 or 4 bytes at a location, unmasked: big-endian over byte cells,
    // the whole value of an AC, HC or analog cell or of a timer or counter.
    std::uint32_t ReadLocation(const Location& where, int width);

    // The location delta bytes on from a resolved one; timers and counters step one per
    // element of the given width. Any step makes the location a run (out of area is silent).
    static Location Advance(const Location& where, long long delta, int width);

private:
    std::uint32_t ReadFirst(int width);
    std::uint32_t ReadSecond(int width);
    double ReadReal(bool first);
    Location ResolvePointer(char registerLetter, int number);
    Location AtLocation(int index, int width);
    void Fault(const Location& where);

    PlcState& s_;
};

} // namespace quarel::engine
