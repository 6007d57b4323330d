/*
 * Reads numbers out of program-line text. A bounded run of characters is copied up to a stop
 * character and converted with Atoi. The Scan entry points differ only in where they start (a
 * given column, or after a '.' or ',' that FindColumn finds) and in which characters stop them.
 * ConvertBase handles base-16 and base-2 constants between two columns, and LastTerminator
 * searches backward for a comma or the end.
 */
#include "quarel/engine/operands/OperandScanner.h"

namespace quarel::engine {

namespace {

// At most MaxScanLength characters are copied, so longer runs are truncated; the buffer keeps one
// slot for the terminator. stoppedAt receives the column after the last copied character.
template <typename Stop> int Scan(LineView line, int column, Stop stop, int* stoppedAt = nullptr)
{
    char buffer[OperandScanner::MaxScanLength + 1];
    int length = 0;
    int c = column;
    while (length < OperandScanner::MaxScanLength) {
        const char ch = line[c];
        if (ch == '\0' || stop(ch))
            break;
        buffer[length++] = ch;
        ++c;
    }
    buffer[length] = '\0';
    if (stoppedAt)
        *stoppedAt = c;
    // An empty copy converts to 0.
    return OperandScanner::Atoi(buffer);
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int OperandScanner::Atoi(const char* text)
{
    while (IsSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967297" gives 1.
    std::uint32_t value = 0;
    while (*text >= '0' && *text <= '9') {
        value = value * 10u + static_cast<std::uint32_t>(*text - '0');
        ++text;
    }
    // 0u - value negates modulo 2^32, so "-5" gives 0xFFFFFFFB, which the cast turns into -5.
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

int OperandScanner::PrintedLength(int value)
{
    // The minus sign counts as one character. Taking the magnitude unsigned keeps INT_MIN from
    // overflowing, and it gives 11.
    int length = value < 0 ? 2 : 1;
    auto magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    while (magnitude >= 10) {
        magnitude /= 10;
        ++length;
    }
    return length;
}

int OperandScanner::ScanByteNumber(LineView line, int column)
{
    return Scan(line, column, [](char c) { return c == '.' || c == ',' || c == '/'; });
}

int OperandScanner::ScanByteNumberMark(LineView line, int column, int& cursor)
{
    int stopped = column;
    const int value = Scan(
        line, column, [](char c) { return c == '.' || c == ',' || c == '/'; }, &stopped);
    // The cursor lands two columns past the stop character's column: a stop at column 4 gives 6.
    cursor = stopped + 2;
    return value;
}

int OperandScanner::ScanBitNumber(LineView line)
{
    const int mark = FindColumn(line, 0, [](char c) { return c == '.' || c == ',' || c == '/'; });
    // A line without '.', ',' or '/' has no bit number, so 0 comes back.
    if (line[mark] == '\0')
        return 0;
    // A blank also ends the bit number, so "I0.3 x" gives 3.
    return Scan(line, mark + 1, [](char c) { return c == '/' || c == ' '; });
}

int OperandScanner::ScanSecondBitNumber(LineView line)
{
    const int comma = FindColumn(line, 0, [](char c) { return c == ',' || c == '/'; });
    if (line[comma] == '\0')
        return 0;
    // The '.' is sought only after the comma, which skips the first operand's bit number:
    // "I0.1,Q0.5" gives 5.
    const int mark = FindColumn(line, comma + 1, [](char c) { return c == '.' || c == '/'; });
    if (line[mark] == '\0')
        return 0;
    return Scan(line, mark + 1, [](char c) { return c == '/' || c == ' ' || c == ','; });
}

int OperandScanner::ScanNumberAfterComma(LineView line)
{
    const int comma = FindColumn(line, 0, [](char c) { return c == ',' || c == '/'; });
    if (line[comma] == '\0')
        return 0;
    // Only '/' or the end stops the copy, so blanks and further commas enter it; Atoi then stops
    // at the first non-digit.
    return Scan(line, comma + 1, [](char c) { return c == '/'; });
}

int OperandScanner::ScanCallerByteNumber(LineView callingLine, int column)
{
    return ScanByteNumber(callingLine, column);
}

int OperandScanner::ScanCallerBitNumber(LineView callingLine, int column)
{
    const int mark = FindColumn(callingLine, column, [](char c) { return c == '.' || c == '/'; });
    if (callingLine[mark] == '\0')
        return 0;
    return Scan(callingLine, mark + 1, [](char c) { return c == '/' || c == ' ' || c == ','; });
}

std::uint32_t OperandScanner::ConvertBase(LineView line, int first, int end, int base)
{
    int c = first;
    // Leading white space and one sign are skipped. The loop ends at end, at a non-digit, or at a
    // digit too large for the base, so "102" in base 2 converts "10" and gives 2.
    while (c < end && IsSpace(line[c]))
        ++c;
    bool negative = false;
    if (c < end && (line[c] == '+' || line[c] == '-')) {
        negative = line[c] == '-';
        ++c;
    }
    std::uint32_t value = 0;
    for (; c < end; ++c) {
        const char ch = line[c];
        int digit;
        if (ch >= '0' && ch <= '9')
            digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            break;
        if (digit >= base)
            break;
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return negative ? 0u - value : value;
}

int OperandScanner::LastTerminator(LineView line, int from, int to, bool comma, bool end)
{
    // Both ends are inclusive, and the search runs downward so the highest match wins.
    for (int c = to; c >= from; --c) {
        const char ch = line[c];
        if ((comma && ch == ',') || (end && ch == '\0'))
            return c;
    }
    return -1;
}

} // namespace quarel::engine
