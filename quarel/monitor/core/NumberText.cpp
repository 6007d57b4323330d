/*
 * Writes numbers as text with std::to_chars, which never looks at the locale, so '.' stays the
 * decimal point. Hex digits are uppercased and zero-padded; other text is padded with blanks on
 * the left.
 */
#include "quarel/monitor/core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quarel::monitor {

std::string DecimalText(long long value)
{
    std::array<char, 32> buffer {};
    // 32 characters hold any long long, whose longest text is 20 characters with its sign.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string HexText(std::uint32_t value, int digits)
{
    std::array<char, 16> buffer {};
    // to_chars writes lowercase digits with no prefix. For 255 and 4 digits, "ff" becomes "FF",
    // then "00FF". A text already longer than `digits` stays whole.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, 16);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    if (static_cast<int>(text.size()) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string FixedText(double value, int precision)
{
    // Room for the largest double written out in full with its decimals.
    std::array<char, 400> buffer {};
    // Fixed notation with exactly `precision` decimals: 1.5 at precision 2 gives "1.50".
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
    if (result.ec != std::errc())
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    return std::string(buffer.data(), result.ptr);
}

std::string PadLeft(std::string text, int width)
{
    // "7" at width 3 gives "  7"; a width at or below the size leaves the text as it is.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace quarel::monitor
