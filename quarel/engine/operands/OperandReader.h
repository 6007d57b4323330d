#pragma once
// The reads of byte, word, double-word and real operands. A read takes an operand decoded from
// its line (OperandDecoder), resolves it into a Location (following a pointer a single time),
// and leaves the letters, numbers and columns behind in the PlcState for the next read and the
// stores.
//
// A direct operand outside its area raises the parameter error and reads 0; a pointer or a
// run that leaves its area reads 0 silently.

#include "quarel/engine/memory/LocalMemory.h"
#include "quarel/engine/memory/Location.h"
#include "quarel/engine/operands/DecodedOperand.h"

#include <cstdint>
#include <optional>

namespace quarel::engine {

class PlcState;

class OperandReader {
public:
    explicit OperandReader(PlcState& state)
        : s_(state)
    {
    }

    // The value cut to the operand's width.
    std::uint32_t Read(const DecodedOperand& operand);
    double ReadReal(const DecodedOperand& operand);
    // The operand at SecondOperandColumn as the line gives it; decoded there and then when the
    // column is one an earlier line left.
    const DecodedOperand& Resolve(DecodedFollowingOperand& operand)
    {
        return operand.Known ? operand.Operand : ResolveLeft(operand);
    }
    std::uint32_t Read(DecodedFollowingOperand& operand) { return Read(Resolve(operand)); }
    double ReadReal(DecodedFollowingOperand& operand) { return ReadReal(Resolve(operand)); }

    // The third byte operand: not cut to a byte except from an accumulator or through a pointer
    // into byte cells.
    int ReadThird(const DecodedOperand& operand);

    // Element index of the first operand's run.
    Location RunElement(const DecodedRun& run, int index, int width) const;
    int ReadByteAt(const DecodedRun& run, int index);
    int ReadWordAt(const DecodedRun& run, int index);
    std::int32_t ReadDwordAt(const DecodedRun& run, int index);
    double ReadRealAt(const DecodedRun& run, int index);

    // The value of width 1, 2 or 4 bytes at a location, unmasked: big-endian over byte cells,
    // the whole value of an AC, HC or analog cell or of a timer or counter.
    std::uint32_t ReadLocation(const Location& where, int width);

    // The value a read of the operand finds in the state now, unmasked, with none of the traces
    // a read leaves (for showing a line's values without running it). L cells are read from
    // `locals` when given: a routine's L memory, which is not the L area between scans.
    static std::uint32_t Peek(
        const PlcState& state, const DecodedOperand& operand, const LocalMemory* locals = nullptr);
    // The value at a location as ReadLocation finds it; nothing outside its area.
    static std::optional<std::uint32_t> ValueAt(const PlcState& state, const Location& where, int width);
    // The same with L cells read from `locals` when given.
    static std::optional<std::uint32_t> ValueAt(
        const PlcState& state, const Location& where, int width, const LocalMemory* locals);

    // The location delta bytes on from a resolved one; timers and counters step one per
    // element of the given width. Any step makes the location a run (out of area is silent).
    static Location Advance(const Location& where, long long delta, int width);

private:
    const DecodedOperand& ResolveLeft(DecodedFollowingOperand& operand);
    static std::uint32_t Mask(std::uint32_t value, int width)
    {
        return width == 1 ? value & 0xFFu : width == 2 ? value & 0xFFFFu : value;
    }
    // The raw value, with every trace of the read left in the PlcState.
    std::uint32_t Fetch(const DecodedOperand& operand, Location& where);
    void Fault(const Location& where);

    PlcState& s_;
};

} // namespace quarel::engine
