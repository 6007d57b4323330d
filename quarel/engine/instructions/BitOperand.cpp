/*
 * Parses the bit operand named on a line and checks it against a CPU's range table. AreaAt is the
 * single place that turns area letters into a BitArea and the column after them. ParseAt and
 * ParseAsInput build on it to fill in Byte and Bit. InRange then tests the parsed numbers against
 * the limits for that area.
 */
#include "quarel/engine/instructions/BitOperand.h"

#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/state/PlcState.h"

namespace quarel::engine {

namespace {

int ShortNumber(LineView line, int column)
{
    // Room for three characters plus the terminator; the loop never copies more than three.
    char text[4];
    int length = 0;
    // The copy stops early at the end of the line, so a number at the very end of the line is read
    // from fewer characters.
    for (int c = column; c < column + 3 && line[c] != '\0'; ++c)
        text[length++] = line[c];
    text[length] = '\0';
    return OperandScanner::Atoi(text);
}

} // namespace

BitOperand::AreaLetters BitOperand::AreaAt(LineView line, int column)
{
    switch (line[column]) {
    case 'I':
        return { BitArea::I, column + 1 };
    case 'Q':
        return { BitArea::Q, column + 1 };
    case 'M':
        return { BitArea::M, column + 1 };
    case 'V':
        return { BitArea::V, column + 1 };
    case 'L':
        return { BitArea::L, column + 1 };
    case 'S':
        // An S not followed by M names no area, and Next stays on the S itself.
        if (line[column + 1] != 'M')
            return { BitArea::Other, column };
        return { BitArea::SM, column + 2 };
    case 'T':
        return { BitArea::T, column + 1 };
    case 'C':
        return { BitArea::C, column + 1 };
    default:
        return { BitArea::Other, column };
    }
}

BitOperand BitOperand::ParseAt(LineView line, int column, bool shortNumber, bool second)
{
    BitOperand op;
    const AreaLetters letters = AreaAt(line, column);
    op.Where = letters.Where;
    switch (op.Where) {
    case BitArea::Other:
        return op;
    case BitArea::T:
    // Timers and counters carry only a number, so Bit keeps its default 0.
    case BitArea::C:
        op.Byte = shortNumber ? ShortNumber(line, letters.Next)
                              : OperandScanner::ScanByteNumber(line, letters.Next);
        return op;
    default:
        break;
    }
    op.Byte = OperandScanner::ScanByteNumber(line, letters.Next);
    // The bit number is found by searching the line for a '.', not by scanning from letters.Next.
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
        // An operand that names no area passes without any limit being checked.
        return true;
    }
    // Negative byte numbers fail for every area.
    if (Byte < 0 || Byte > limit)
        return false;
    // T and C never have a bit checked; SM has one checked only when checkSmBit is set.
    return !bitChecked || (Bit >= 0 && Bit <= 7);
}

} // namespace quarel::engine
