#pragma once
// The stores. A store writes where the operand that a reader read last was resolved, offset
// by how far the given index lies from the number that reader left (normally the index is
// that number, and the offset 0). Byte cells receive bytes 0..255; AC, the analog output
// words and timer and counter values receive the whole value. A store into I, Q or M brings
// the bit rows of every byte it wrote into step at once.
//
// A store acts only on the locations its width admits: StoreByte on byte cells and AC;
// StoreWord also on AQW and on timers and counters; StoreDword and StoreReal on byte cells
// and AC. Through a pointer every width writes a timer or counter whole. Constants and
// unknown operands write nothing.

#include "quarel/engine/memory/Location.h"
#include "quarel/engine/state/PlcState.h"

#include <cstdint>

namespace quarel::engine {

class OperandStore {
public:
    explicit OperandStore(PlcState& state)
        : s_(state)
    {
    }

    void StoreByte(int index, int value) { Store(index, 1, static_cast<std::uint32_t>(value)); }
    void StoreWord(int index, int value) { Store(index, 2, static_cast<std::uint32_t>(value)); }
    void StoreDword(int index, int value) { Store(index, 4, static_cast<std::uint32_t>(value)); }
    void StoreReal(int index, double value);

    // Writes width 1, 2 or 4 bytes big-endian at a location, or the whole value into an AC,
    // analog, timer or counter cell. A direct location outside its area raises the parameter
    // error; through a pointer or a run nothing is written silently.
    void WriteLocation(const Location& where, int width, std::uint32_t value);

private:
    // Most stores go to the byte cells the last read found, which exist: that way is short.
    void Store(int index, int width, std::uint32_t value)
    {
        const Location& last = s_.LastOperandLocation;
        if (last.Kind == LocationKind::Cells && IsByteArea(last.Where) && index == s_.LastOperandNumber
            && s_.Memory.Write(last.Where, last.Index, width, value)) {
            if (last.Where <= Area::M)
                RefreshBits(last.Where, last.Index, width);
            return;
        }
        StoreElsewhere(index, width, value);
    }
    void StoreElsewhere(int index, int width, std::uint32_t value);
    void RefreshBits(Area area, int first, int width);

    PlcState& s_;
};

} // namespace quarel::engine
