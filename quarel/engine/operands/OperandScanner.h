#pragma once
// Turning the characters of a program line into numbers. Every scanner copies at most 19
// characters and converts them as the C library's atoi does, wrapping in 32 bits; a '/'
// ends every operand, so a trailing comment never enters a number.

#include "quarel/engine/memory/LineView.h"

#include <cstdint>

namespace quarel::engine {

class OperandScanner {
public:
    static constexpr int MaxScanLength = 19;

    // atoi: leading white space, one optional sign, decimal digits; wraps in 32 bits.
    static int Atoi(const char* text);

    // Characters of the value printed as a signed decimal ("-12" has 3).
    static int PrintedLength(int value);

    // From the column, before '.', ',', '/' or the end.
    static int ScanByteNumber(LineView line, int column);
    // As ScanByteNumber; cursor = the column where the scan stopped + 2.
    static int ScanByteNumberMark(LineView line, int column, int& cursor);
    // After the first '.', ',', '/' or end from column 0, before the end, '/' or a blank.
    static int ScanBitNumber(LineView line);
    // After the first '.', '/' or end found after the first ',' (or '/' or end) from column 0,
    // before the end, '/', a blank or ','.
    static int ScanSecondBitNumber(LineView line);
    // After the first ',', '/' or end from column 0, before the end or '/'.
    static int ScanNumberAfterComma(LineView line);
    // On the calling line: ScanByteNumber, and the bit number after the first '.', '/' or end
    // from the column, before the end, '/', a blank or ','.
    static int ScanCallerByteNumber(LineView callingLine, int column);
    static int ScanCallerBitNumber(LineView callingLine, int column);

    // Digits of a constant in base 16 or 2 from column first up to (not including) column
    // end, converted as strtoul converts them: it stops at the first character that is not a
    // digit of the base. Kept in 32 bits.
    static std::uint32_t ConvertBase(LineView line, int first, int end, int base);

    // The highest column in from..to holding a ',' (when comma) or the end of the text (when
    // end); -1 when none does.
    static int LastTerminator(LineView line, int from, int to, bool comma, bool end);

    // The first column at or after from holding one of the stop characters or the end.
    template <typename Stop> static int FindColumn(LineView line, int from, Stop stop)
    {
        int c = from;
        while (line[c] != '\0' && !stop(line[c]))
            ++c;
        return c;
    }
};

} // namespace quarel::engine
