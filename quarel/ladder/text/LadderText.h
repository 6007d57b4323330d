#pragma once
// Cutting texts out of program lines at fixed columns, and the two number readers the painters
// use on operand texts. A column past the end of a line holds no character: it is never a comma
// and adds nothing to a text.

#include "quarel/engine/memory/LineView.h"

#include <string>
#include <string_view>

namespace quarel::ladder {

using engine::LineView;

class LadderText {
public:
    // Up to `count` characters from `column`, ending early at the end of the line.
    static std::string Cut(LineView line, int column, int count);
    // Columns first .. end-1, ending early at the end of the line.
    static std::string Span(LineView line, int first, int end);
    // The first column at or after `from` that holds one of `stops` or the end of the line.
    static int FindAny(LineView line, int from, std::string_view stops);
    // The last column in first..last holding the character, -1 when none does.
    static int LastOf(LineView line, char c, int first, int last);
    // Columns 7 onward up to (not including) the first of `stops` or the end.
    static std::string FirstOperand(LineView line, std::string_view stops);
    // From column 7 skip to the first of `stops` or the end, skip two more characters (the comma
    // and its blank), then take the characters up to the next of `stops` or the end.
    static std::string SecondOperand(LineView line, std::string_view stops);

    // The decimal number of the text from `start` up to the first '.' or the end: leading
    // blanks, an optional sign, digits up to the first other character; 0 without a digit.
    // Saturates instead of overflowing.
    static int ParseByteNumber(std::string_view text, int start);
    // The number after the first '.' up to the end, read the same way; 0 without a '.'.
    static int ParseBitNumber(std::string_view text);
    // The text begins with the letters and a decimal digit follows them.
    static bool HasForm(std::string_view text, std::string_view letters);
};

} // namespace quarel::ladder
