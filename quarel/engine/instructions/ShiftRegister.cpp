#include "quarel/engine/instructions/ShiftRegister.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/state/PlcState.h"

#include <algorithm>

namespace quarel::engine {

namespace {

// S_BIT: its letters two columns after the comma that ends DATA.
BitOperand ParseStartBit(LineView line)
{
    const int comma = OperandScanner::FindColumn(line, 7, [](char c) { return c == ',' || c == '/'; });
    if (line[comma] != ',')
        return {};
    return BitOperand::ParseAt(line, comma + 2, false, true);
}

// The last byte a register reaches in each area: the 16 bytes of the I and Q images, MB31,
// SMB178, VB10239, LB63.
int LastByte(BitArea area)
{
    switch (area) {
    case BitArea::I:
    case BitArea::Q:
        return 15;
    case BitArea::M:
        return 31;
    case BitArea::SM:
        return 178;
    case BitArea::V:
        return 10239;
    case BitArea::L:
        return 63;
    default:
        return -1;
    }
}

BitOperand BitAt(BitArea area, long long index)
{
    BitOperand op;
    op.Where = area;
    op.Byte = static_cast<int>(index / 8);
    op.Bit = static_cast<int>(index % 8);
    return op;
}

} // namespace

ShiftRegister::Operands ShiftRegister::Decode(LineView line, const OperandRanges& ranges)
{
    Operands o {};
    // DATA: a bit of the table's areas, or the done bit of a timer or counter; 0 from elsewhere.
    o.Data = BitOperand::Parse(line, false);
    o.Start = ParseStartBit(line);
    o.ParameterError = !o.Data.InRange(ranges, false) || !o.Start.InRange(ranges, true)
        || (o.Start.Where == BitArea::L && o.Start.Byte > 60);
    o.Length = OperandDecoder::ThirdByte(line);
    return o;
}

void ShiftRegister::Execute(PlcState& s, const Operands& o)
{
    if (s.LogicStack[0] != 1)
        return;
    if (o.ParameterError)
        s.Flags.ParameterErrorFlag = 1;
    const int dataBit = o.Data.Read(s) == 1 ? 1 : 0;
    const BitOperand& start = o.Start;
    const int n = OperandReader(s).ReadThird(o.Length);
    const int last = LastByte(start.Where);
    if (last < 0 || n == 0 || start.Byte < 0 || start.Bit < 0 || start.Bit > 7)
        return;
    // A register of the byte-cell areas that starts in their last byte or beyond it is the
    // start bit alone (where the memory has that bit); the bit images end with their last byte.
    const bool cells = start.Where == BitArea::SM || start.Where == BitArea::V || start.Where == BitArea::L;
    if (cells && start.Byte >= last) {
        const int old = start.Read(s);
        start.Write(s, dataBit);
        s.Memory.SetCellBit(Area::SM, 1, 1, old);
        return;
    }
    if (start.Byte > last)
        return;

    const long long first = static_cast<long long>(start.Byte) * 8 + start.Bit;
    const long long room = static_cast<long long>(last) * 8 + 7 - first + 1;
    const long long length = std::min(n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n), room);
    int carried = dataBit;
    if (n > 0) {
        for (long long k = 0; k < length; ++k) {
            const BitOperand bit = BitAt(start.Where, first + k);
            const int old = bit.Read(s);
            bit.Write(s, carried);
            carried = old;
        }
    } else {
        for (long long k = length - 1; k >= 0; --k) {
            const BitOperand bit = BitAt(start.Where, first + k);
            const int old = bit.Read(s);
            bit.Write(s, carried);
            carried = old;
        }
    }
    // The bit shifted out of the register.
    s.Memory.SetCellBit(Area::SM, 1, 1, carried);
}

} // namespace quarel::engine
