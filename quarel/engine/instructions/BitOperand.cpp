#include "quarel/engine/instructions/BitOperand.h"

#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

namespace {

int ShortNumber(LineView line, int column)
{
    char text[4];
    int length = 0;
    for (int c = column; c < column + 3 && line[c] != '\0'; ++c)
        text[length++] = line[c];
    text[length] = '\0';
    return OperandScanner::Atoi(text);
}

} // namespace

BitOperand BitOperand::ParseAt(LineView line, int column, bool shortNumber, bool second)
{
    BitOperand op;
    int numberAt = column + 1;
    switch (line[column]) {
    case 'I':
        op.Where = BitArea::I;
        break;
    case 'Q':
        op.Where = BitArea::Q;
        break;
    case 'M':
        op.Where = BitArea::M;
        break;
    case 'V':
        op.Where = BitArea::V;
        break;
    case 'L':
        op.Where = BitArea::L;
        break;
    case 'S':
        if (line[column + 1] != 'M')
            return op;
        op.Where = BitArea::SM;
        numberAt = column + 2;
        break;
    case 'T':
    case 'C':
        op.Where = line[column] == 'T' ? BitArea::T : BitArea::C;
        op.Byte = shortNumber ? ShortNumber(line, numberAt) : OperandScanner::ScanByteNumber(line, numberAt);
        return op;
    default:
        return op;
    }
    op.Byte = OperandScanner::ScanByteNumber(line, numberAt);
    op.Bit = second ? OperandScanner::ScanSecondBitNumber(line) : OperandScanner::ScanBitNumber(line);
    return op;
}

BitOperand BitOperand::ParseAsInput(LineView line)
{
    BitOperand op;
    op.Where = line[7] == 'I' ? BitArea::I : BitArea::Other;
    op.Byte = OperandScanner::ScanByteNumber(line, 8);
    op.Bit = OperandScanner::ScanBitNumber(line);
    return op;
}

bool BitOperand::InRange(const OperandRanges& ranges, bool checkSmBit) const
{
    int limit = OperandRanges::Refused;
    bool bitChecked = true;
    switch (Where) {
    case BitArea::I:
    case BitArea::Q:
        limit = ranges.InputOutput;
        break;
    case BitArea::M:
        limit = ranges.Marker;
        break;
    case BitArea::SM:
        limit = ranges.Special;
        bitChecked = checkSmBit;
        break;
    case BitArea::V:
        limit = ranges.Variable;
        break;
    case BitArea::L:
        limit = ranges.Local;
        break;
    case BitArea::T:
    case BitArea::C:
        limit = ranges.TimerCounter;
        bitChecked = false;
        break;
    case BitArea::Other:
        return true;
    }
    if (Byte < 0 || Byte > limit)
        return false;
    return !bitChecked || (Bit >= 0 && Bit <= 7);
}

} // namespace quarel::engine
