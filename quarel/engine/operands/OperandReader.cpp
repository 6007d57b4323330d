/*
 * Resolves decoded operands into locations and reads them from the PlcState. Fetch is the shared
 * core: it follows a pointer once through ReadLocation and reads the target. It then writes the
 * letters, columns, numbers and locations that later reads and stores take from the state. Read,
 * ReadReal and ReadThird each cut or convert what Fetch returns. ValueAt and Peek read the same
 * values without touching the state, and RunElement and Advance step from the first operand's
 * location to later elements of a run.
 */
#include "quarel/engine/operands/OperandReader.h"

#include "quarel/engine/memory/PointerValue.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

// Only a direct location raises the parameter error. A location reached through a pointer or moved
// by Advance has Direct false, so its failed read just returns 0.
void OperandReader::Fault(const Location& where)
{
    if (where.Direct)
        s_.Flags.ParameterErrorFlag = 1;
}

// Byte areas need all width bytes inside the area, so a word at an area's last byte fails. Other
// cell areas hold one whole value per index and are read whatever the width, except analog cells.
std::optional<std::uint32_t> OperandReader::ValueAt(const PlcState& s, const Location& where, int width)
{
    switch (where.Kind) {
    case LocationKind::Cells:
        if (IsByteArea(where.Where)) {
            if (!MemoryImage::Holds(where.Where, where.Index, width))
                break;
            if (width == 1)
                return static_cast<std::uint32_t>(s.Memory.Cell(where.Where, where.Index));
            return width == 2 ? s.Memory.AssembleWord(where.Where, where.Index)
                              : s.Memory.AssembleDword(where.Where, where.Index);
        }
        if (!MemoryImage::Holds(where.Where, where.Index))
            break;
        // An analog word is read as a word only (a pointer into it read as a byte or double
        // word reads nothing).
        if (width != 2 && (where.Where == Area::AIW || where.Where == Area::AQW))
            break;
        return static_cast<std::uint32_t>(s.Memory.Cell(where.Where, where.Index));
    case LocationKind::Timer:
        if (!TimerTable::Holds(where.Index))
            break;
        return static_cast<std::uint32_t>(s.Timers.Get(where.Index).Current);
    case LocationKind::Counter:
        if (!CounterTable::Holds(where.Index))
            break;
        return static_cast<std::uint32_t>(s.Counters.Get(where.Index).Current);
    // The pointer value itself is the result; nothing is read from memory.
    case LocationKind::PointerItself:
        return where.Pointer;
    // An empty location reads 0 and counts as found, while an out-of-area one falls through to
    // nullopt.
    case LocationKind::None:
        return 0;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> OperandReader::ValueAt(
    const PlcState& s, const Location& where, int width, const LocalMemory* locals)
{
    // Only L cells go to the routine's locals, with their own bounds check. Every other location,
    // and L when locals is null, reads through the state.
    if (locals && where.Kind == LocationKind::Cells && where.Where == Area::L)
        return LocalMemory::Holds(where.Index, width) ? std::optional(locals->Value(where.Index, width))
                                                      : std::nullopt;
    return ValueAt(s, where, width);
}

std::uint32_t OperandReader::ReadLocation(const Location& where, int width)
{
    if (const std::optional<std::uint32_t> value = ValueAt(s_, where, width))
        return *value;
    Fault(where);
    return 0;
}

std::uint32_t OperandReader::Peek(const PlcState& s, const DecodedOperand& d, const LocalMemory* locals)
{
    switch (d.From) {
    case DecodedOperand::Source::Nothing:
        return 0;
    case DecodedOperand::Source::Constant:
        return d.Value;
    case DecodedOperand::Source::Memory:
        // value_or(0) turns an out-of-area read into 0 without the parameter error that
        // ReadLocation would raise.
        return ValueAt(s, d.Where(), d.Width, locals).value_or(0);
    case DecodedOperand::Source::Pointer: {
        // The pointer itself is read as a double word. An unreadable pointer is followed as the
        // value 0.
        const Location where = PointerValue::FollowPointer(ValueAt(s, d.Where(), 4, locals).value_or(0));
        return ValueAt(s, where, d.Width, locals).value_or(0);
    }
    }
    return 0;
}

// Cells step by delta bytes directly, so VB10 moved by 3 is VB13. Timers and counters step delta /
// width elements, so T37 moved by 4 with width 2 is T39.
Location OperandReader::Advance(const Location& where, long long delta, int width)
{
    if (delta == 0)
        return where;
    Location moved = where;
    // Clearing Direct makes any later out-of-area read of the moved location silent, because Fault
    // checks it.
    moved.Direct = false;
    long long index = where.Index;
    switch (where.Kind) {
    case LocationKind::Cells:
        index += delta;
        break;
    case LocationKind::Timer:
    case LocationKind::Counter:
        index += delta / width;
        break;
    // Pointer values and empty locations have no index to step, so only Direct is cleared.
    default:
        return moved;
    }
    // Far outside every area, whatever the arithmetic gave.
    moved.Index = (index < 0 || index > 0xFFFFFF) ? -1 : static_cast<int>(index);
    return moved;
}

// The traces are written after the read, so FirstOperandLocation and LastOperandLocation get the
// resolved target. LastOperandNumber can take a number this same read has just set.
std::uint32_t OperandReader::Fetch(const DecodedOperand& d, Location& where)
{
    if (d.SetsLetters) {
        s_.OperandLetter1 = d.Letter1;
        s_.OperandLetter2 = d.Letter2;
    }
    std::uint32_t value = 0;
    switch (d.From) {
    case DecodedOperand::Source::Nothing:
        where = {};
        break;
    case DecodedOperand::Source::Constant:
        where = {};
        value = d.Value;
        break;
    case DecodedOperand::Source::Memory:
        where = d.Where();
        value = ReadLocation(where, d.Width);
        break;
    case DecodedOperand::Source::Pointer:
        where = PointerValue::FollowPointer(ReadLocation(d.Where(), 4));
        value = ReadLocation(where, d.Width);
        break;
    }
    // A fault the decoder found raises the error even when the read itself succeeded.
    if (d.Fault)
        s_.Flags.ParameterErrorFlag = 1;
    if (d.ColumnSlot == DecodedOperand::Slot::Second)
        s_.SecondOperandColumn = d.Column;
    else if (d.ColumnSlot == DecodedOperand::Slot::Third)
        s_.ThirdOperandColumn = d.Column;
    if (d.NumberSlot == DecodedOperand::Slot::First)
        s_.FirstOperandNumber = d.Number;
    else if (d.NumberSlot == DecodedOperand::Slot::Second)
        s_.SecondOperandNumber = d.Number;
    if (d.SetsFirstLocation)
        s_.FirstOperandLocation = where;
    if (d.LastSlot != DecodedOperand::Slot::None) {
        s_.LastOperandLocation = where;
        s_.LastOperandNumber
            = d.LastSlot == DecodedOperand::Slot::First ? s_.FirstOperandNumber : s_.SecondOperandNumber;
    }
    return value;
}

std::uint32_t OperandReader::Read(const DecodedOperand& operand)
{
    Location where;
    // The result is masked to the width: a word read finding 0x12345678 gives 0x5678.
    return Mask(Fetch(operand, where), operand.Width);
}

double OperandReader::ReadReal(const DecodedOperand& operand)
{
    Location where;
    const std::uint32_t bits = Fetch(operand, where);
    // A real constant keeps its decoded RealValue rather than the bits Fetch returns. Memory and
    // pointer reads reinterpret the 32 bits as a real.
    switch (operand.From) {
    case DecodedOperand::Source::Constant:
        return operand.RealValue;
    case DecodedOperand::Source::Nothing:
        return 0.0;
    default:
        return BitsToReal(bits);
    }
}

int OperandReader::ReadThird(const DecodedOperand& operand)
{
    Location where;
    std::uint32_t value = Fetch(operand, where);
    // WhenCells cuts only when the resolved location is cells, so through a pointer the cut
    // depends on where the pointer lands.
    if (operand.Cut == DecodedOperand::ByteCut::Always
        || (operand.Cut == DecodedOperand::ByteCut::WhenCells && where.Kind == LocationKind::Cells))
        value &= 0xFFu;
    return static_cast<int>(value);
}

Location OperandReader::RunElement(const DecodedRun& run, int index, int width) const
{
    switch (run.From) {
    case DecodedRun::Base::FirstOperand:
        // The difference between index and FirstOperandNumber is the delta: index 5 after a first
        // number of 3 moves 2 on.
        return Advance(s_.FirstOperandLocation, static_cast<long long>(index) - s_.FirstOperandNumber, width);
    case DecodedRun::Base::Named: {
        Location where = run.Where;
        where.Index = index;
        return where;
    }
    case DecodedRun::Base::None:
        break;
    }
    // A run with no base gives an empty, non-direct location, which reads 0 without a fault.
    Location none;
    none.Direct = false;
    return none;
}

const DecodedOperand& OperandReader::ResolveLeft(DecodedFollowingOperand& d)
{
    // The line is decoded again only when the state's column differs from the one the cached
    // decode used. Repeated reads at the same column reuse d.Operand.
    const int column = OperandDecoder::ClampColumn(s_.SecondOperandColumn);
    if (column != d.Column) {
        d.Column = column;
        const LineView line = s_.CurrentLine();
        d.Operand = d.Real ? OperandDecoder::RealSecond(line, column)
                           : OperandDecoder::Second(line, column, d.Width);
    }
    return d.Operand;
}

int OperandReader::ReadByteAt(const DecodedRun& run, int index)
{
    // At the first operand's own number Advance returns the location unchanged, so that element
    // keeps its Direct flag and can raise the error. Every other element reads 0 silently outside
    // its area.
    return static_cast<int>(ReadLocation(RunElement(run, index, 1), 1) & 0xFFu);
}

int OperandReader::ReadWordAt(const DecodedRun& run, int index)
{
    return static_cast<int>(ReadLocation(RunElement(run, index, 2), 2) & 0xFFFFu);
}

std::int32_t OperandReader::ReadDwordAt(const DecodedRun& run, int index)
{
    return static_cast<std::int32_t>(ReadLocation(RunElement(run, index, 4), 4));
}

double OperandReader::ReadRealAt(const DecodedRun& run, int index)
{
    // The double word's bits are reinterpreted as a real.
    return BitsToReal(ReadLocation(RunElement(run, index, 4), 4));
}

} // namespace quarel::engine
