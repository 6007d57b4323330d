/*
 * Stores take one of two paths. The header's inline Store writes straight into the byte cells the
 * last read resolved when the index matches. Otherwise StoreElsewhere checks that location's kind
 * against the width, shifts it by the index's distance from LastOperandNumber through
 * OperandReader::Advance, and hands it to WriteLocation, which writes cells, timers or counters
 * and refreshes bit rows.
 */
#include "quarel/engine/operands/OperandStore.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/engine/state/ProcessImage.h"

namespace quarel::engine {

void OperandStore::WriteLocation(const Location& where, int width, std::uint32_t value)
{
    bool written = false;
    switch (where.Kind) {
    case LocationKind::Cells:
        if (IsByteArea(where.Where)) {
            // Holds is given the width, so every byte a word or double word would take is checked
            // before any of them is written.
            if (!MemoryImage::Holds(where.Where, where.Index, width))
                break;
            if (width == 1)
                s_.Memory.SetCell(where.Where, where.Index, static_cast<int>(value & 0xFFu));
            else if (width == 2)
                s_.Memory.SplitWord(where.Where, where.Index, value);
            else
                s_.Memory.SplitDword(where.Where, where.Index, value);
            // Only I, Q and M have bit rows to bring into step.
            if (where.Where <= Area::M)
                for (int b = where.Index; b < where.Index + width; ++b)
                    ProcessImage::RefreshBits(s_, where.Where, b);
            written = true;
        } else if (MemoryImage::Holds(where.Where, where.Index)) {
            s_.Memory.SetCell(where.Where, where.Index, static_cast<int>(value));
            written = true;
        }
        break;
    case LocationKind::Timer:
        if (TimerEntry* timer = s_.Timers.Find(where.Index)) {
            timer->Current = static_cast<int>(value);
            written = true;
        }
        break;
    case LocationKind::Counter:
        if (CounterEntry* counter = s_.Counters.Find(where.Index)) {
            counter->Current = static_cast<int>(value);
            written = true;
        }
        break;
    case LocationKind::PointerItself:
    case LocationKind::None:
        return;
    }
    // PointerItself and None have already returned, so only a missing cell, timer or counter
    // reaches this test.
    if (!written && where.Direct)
        s_.Flags.ParameterErrorFlag = 1;
}

void OperandStore::RefreshBits(Area area, int first, int width)
{
    // Each byte written gets its own row refreshed: first 3 with width 2 refreshes bytes 3 and 4.
    for (int b = first; b < first + width; ++b)
        ProcessImage::RefreshBits(s_, area, b);
}

void OperandStore::StoreElsewhere(int index, int width, std::uint32_t value)
{
    const Location& last = s_.LastOperandLocation;
    bool admitted = false;
    switch (last.Kind) {
    case LocationKind::Cells:
        admitted
            = IsByteArea(last.Where) || last.Where == Area::AC || (width == 2 && last.Where == Area::AQW);
        break;
    case LocationKind::Timer:
    case LocationKind::Counter:
        admitted = width == 2 || !last.Direct;
        break;
    default:
        break;
    }
    if (!admitted)
        return;
    // Index 7 after LastOperandNumber 5 advances the location by 2; the difference is taken in
    // long long so it cannot overflow int.
    WriteLocation(OperandReader::Advance(last, static_cast<long long>(index) - s_.LastOperandNumber, width),
        width, value);
}

void OperandStore::StoreReal(int index, double value)
{
    Store(index, 4, RealToBits(value));
}

} // namespace quarel::engine
