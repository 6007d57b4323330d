/*
 * Cuts operand texts out of program lines by column, and reads the numbers in them. Each cutter
 * walks the line from a given column and stops at the first '\0', so a range running past the end
 * of the line gives a shorter or empty text. FirstOperand and SecondOperand both start at column 7
 * and are built on FindAny and Span. The two number readers share one saturating decimal parser.
 */
#include "quarel/ladder/text/LadderText.h"

#include <climits>

namespace quarel::ladder {

std::string LadderText::Cut(LineView line, int column, int count)
{
    // Span with end = column + count: column 7 with count 4 takes columns 7 to 10.
    return Span(line, column, column + count);
}

std::string LadderText::Span(LineView line, int first, int end)
{
    std::string out;
    for (int c = first; c < end; ++c) {
        const char ch = line[c];
        if (ch == '\0')
            break;
        out += ch;
    }
    return out;
}

int LadderText::FindAny(LineView line, int from, std::string_view stops)
{
    int c = from;
    // With no stop character in the rest of the line, this returns the column of the '\0', so a
    // Span from there is empty.
    while (line[c] != '\0' && stops.find(line[c]) == std::string_view::npos)
        ++c;
    return c;
}

int LadderText::LastOf(LineView line, char c, int first, int last)
{
    int found = -1;
    // Each match overwrites found, so the rightmost match wins. found stays -1 when first > last
    // or when the line ends before first.
    for (int col = first; col <= last && line[col] != '\0'; ++col)
        if (line[col] == c)
            found = col;
    return found;
}

std::string LadderText::FirstOperand(LineView line, std::string_view stops)
{
    return Span(line, 7, FindAny(line, 7, stops));
}

std::string LadderText::SecondOperand(LineView line, std::string_view stops)
{
    int start = FindAny(line, 7, stops);
    // Skipping stops at '\0', so a line with no stop character gives an empty second operand. With
    // stops "," and "VW0, VW2" at column 7, the comma is at 10, start becomes 12, and the result
    // is "VW2".
    for (int i = 0; i < 2 && line[start] != '\0'; ++i)
        ++start;
    return Span(line, start, FindAny(line, start, stops));
}

namespace {

int ParseDecimal(std::string_view text, std::size_t pos, std::size_t end)
{
    while (pos < end && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    while (pos < end && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        // Clamping at INT_MAX + 1 keeps a long run of digits from overflowing long long. After
        // negation it becomes exactly INT_MIN, so "-2147483648" reads as INT_MIN, while a large
        // positive value is clamped to INT_MAX below.
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
        ++pos;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

int LadderText::ParseByteNumber(std::string_view text, int start)
{
    // A start outside the text gives 0 rather than reading from it.
    if (start < 0 || static_cast<std::size_t>(start) >= text.size())
        return 0;
    // "12.3" read from 0 gives 12.
    std::size_t end = text.find('.', static_cast<std::size_t>(start));
    if (end == std::string_view::npos)
        end = text.size();
    return ParseDecimal(text, static_cast<std::size_t>(start), end);
}

int LadderText::ParseBitNumber(std::string_view text)
{
    // "5.7" gives 7.
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        return 0;
    return ParseDecimal(text, dot + 1, text.size());
}

bool LadderText::HasForm(std::string_view text, std::string_view letters)
{
    // The size test makes the digit index valid: HasForm("VW10", "VW") is true, but HasForm("VW",
    // "VW") is false.
    return text.size() > letters.size() && text.starts_with(letters) && text[letters.size()] >= '0'
        && text[letters.size()] <= '9';
}

} // namespace quarel::ladder
