/*
 * Measures how many leading characters of a text form an operand of a given kind (a bit, a value
 * or a routine name), giving 0 when they form none. It also tells whether a line starts with an
 * operand and not with a mnemonic. Small matchers handle letters followed by a number, constants,
 * pointers, addresses and identifiers. At returns '\0' past the end, so every look-ahead stays
 * within the text.
 */
#include "quarel/engine/operands/OperandForm.h"

#include <algorithm>
#include <array>

namespace quarel::engine {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

char At(std::string_view text, std::size_t p)
{
    return p < text.size() ? text[p] : '\0';
}

std::size_t Digits(std::string_view text, std::size_t p)
{
    std::size_t n = 0;
    while (IsDigit(At(text, p + n)))
        ++n;
    return n;
}

// The letters, then a number: the length, or 0.
std::size_t Numbered(std::string_view text, std::string_view letters)
{
    if (!text.starts_with(letters))
        return 0;
    const std::size_t digits = Digits(text, letters.size());
    // Letters with no digit after them match nothing, so "VW" alone gives 0.
    return digits == 0 ? 0 : letters.size() + digits;
}

// A byte, word or double word of memory, a timer, a counter, an accumulator, an analog word or
// a high-speed counter.
std::size_t Cell(std::string_view text)
{
    static constexpr std::array<std::string_view, 27> Forms { "SMB", "SMW", "SMD", "AIW", "AQW", "AC", "HC",
        "IB", "IW", "ID", "QB", "QW", "QD", "MB", "MW", "MD", "VB", "VW", "VD", "LB", "LW", "LD", "SB", "SW",
        "SD", "T", "C" };
    // The first form followed by a number gives the length, e.g. "VW100" gives 5 and "T37" gives
    // 3.
    for (std::string_view letters : Forms)
        if (const std::size_t n = Numbered(text, letters))
            return n;
    return 0;
}

std::size_t Bit(std::string_view text)
{
    static constexpr std::array<std::string_view, 7> Areas { "SM", "I", "Q", "M", "V", "L", "S" };
    for (std::string_view letters : Areas) {
        const std::size_t n = Numbered(text, letters);
        // A bit needs '.' followed by 0 to 7, e.g. "I0.3" gives 4 and "SM0.1" gives 5; "I0.8"
        // matches no area.
        if (n != 0 && At(text, n) == '.' && At(text, n + 1) >= '0' && At(text, n + 1) <= '7')
            return n + 2;
    }
    // Timers and counters are named as bits without a '.'.
    if (const std::size_t n = Numbered(text, "T"))
        return n;
    return Numbered(text, "C");
}

std::size_t Constant(std::string_view text)
{
    if (text.starts_with("16#")) {
        std::size_t n = 3;
        while (IsDigit(At(text, n)) || (At(text, n) >= 'A' && At(text, n) <= 'F')
            || (At(text, n) >= 'a' && At(text, n) <= 'f'))
            ++n;
        return n == 3 ? 0 : n;
    }
    if (text.starts_with("2#")) {
        std::size_t n = 2;
        while (At(text, n) == '0' || At(text, n) == '1')
            ++n;
        return n == 2 ? 0 : n;
    }
    if (At(text, 0) == '\'') {
        // The search for the closing quote starts at index 2, so "'A'" gives 3.
        const std::size_t close = text.find('\'', 2);
        return close == std::string_view::npos ? 0 : close + 1;
    }
    // A decimal integer or real: sign, digits, fraction, exponent.
    std::size_t n = At(text, 0) == '+' || At(text, 0) == '-' ? 1 : 0;
    const std::size_t whole = Digits(text, n);
    if (whole == 0)
        return 0;
    n += whole;
    // A point may have no digits after it, e.g. "1." gives 2.
    if (At(text, n) == '.')
        n += 1 + Digits(text, n + 1);
    // An exponent counts only with digits after it, so in "1.5E" the length stays 3 and the 'E'
    // then fails the end test.
    if (At(text, n) == 'E' || At(text, n) == 'e') {
        const std::size_t sign = At(text, n + 1) == '+' || At(text, n + 1) == '-' ? 1 : 0;
        if (const std::size_t exponent = Digits(text, n + 1 + sign))
            n += 1 + sign + exponent;
    }
    return n;
}

std::size_t Value(std::string_view text)
{
    if (At(text, 0) == '*') {
        // Only VD, LD and AC registers are pointers, e.g. "*VD100" gives 6.
        for (std::string_view reg : { "VD", "LD", "AC" })
            if (const std::size_t n = Numbered(text.substr(1), reg))
                return n + 1;
        return 0;
    }
    if (At(text, 0) == '&') {
        // An address needs a cell after the '&', e.g. "&VB100" gives 6.
        const std::size_t n = Cell(text.substr(1));
        return n == 0 ? 0 : n + 1;
    }
    if (const std::size_t n = Cell(text))
        return n;
    return Constant(text);
}

std::size_t Identifier(std::string_view text, std::size_t p)
{
    if (!IsLetter(At(text, p)))
        return 0;
    std::size_t n = 1;
    while (IsLetter(At(text, p + n)) || IsDigit(At(text, p + n)))
        ++n;
    return n;
}

// A routine's name, with its alias after a colon.
std::size_t Name(std::string_view text)
{
    std::size_t n = Identifier(text, 0);
    if (n != 0 && At(text, n) == ':') {
        const std::size_t alias = Identifier(text, n + 1);
        // A colon that is not followed by an identifier makes the whole name fail, not just the
        // alias.
        n = alias == 0 ? 0 : n + 1 + alias;
    }
    return n;
}

bool EndsOperand(char c)
{
    return c == '\0' || c == ' ' || c == '\t' || c == ',';
}

} // namespace

std::size_t OperandForm::Length(std::string_view text, OperandKind kind)
{
    const std::size_t n = kind == OperandKind::Bit ? Bit(text)
        : kind == OperandKind::Value               ? Value(text)
                                                   : Name(text);
    // A match must be followed by the end, a blank, a tab or a comma, so "VW10X" gives 0.
    return n != 0 && EndsOperand(At(text, n)) ? n : 0;
}

bool OperandForm::LacksMnemonic(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::string_view word = line.substr(first);
    // A name and its type (a declaration row, "T1:INT;") is no operand.
    const std::size_t n = std::max(Bit(word), Value(word));
    return n != 0 && At(word, n) != ':';
}

} // namespace quarel::engine
