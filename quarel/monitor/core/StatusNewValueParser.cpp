#include "quarel/monitor/core/StatusNewValueParser.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/monitor/core/StatusValueFormat.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace quarel::monitor {

namespace {

enum class Prefix { Decimal, Hex, Binary, Ascii };

Prefix PrefixOf(std::string_view text)
{
    if (text.starts_with("16#"))
        return Prefix::Hex;
    if (text.starts_with("2#"))
        return Prefix::Binary;
    if (text.starts_with("'"))
        return Prefix::Ascii;
    return Prefix::Decimal;
}

// A sign and digits, the whole text; nothing without a digit, for any other character (`0x1F`,
// `12a` would write the number before it) or when the number leaves the int32 range.
std::optional<std::int32_t> ReadDecimal(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Digits of base 16 or 2 after the prefix; nothing for another character or more than 32 bits.
std::optional<std::int32_t> ReadDigits(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    for (const char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        if (d < 0 || d >= base)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// The characters after the apostrophe as Latin-1 bytes, the first one highest; nothing for a
// character outside Latin-1, malformed UTF-8 or more than four characters.
std::optional<std::int32_t> ReadCharacters(std::string_view text)
{
    std::uint64_t value = 0;
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        unsigned code = 0;
        if (lead < 0x80) {
            code = lead;
            i += 1;
        } else if ((lead & 0xE0u) == 0xC0u && i + 1 < text.size()
            && (static_cast<unsigned char>(text[i + 1]) & 0xC0u) == 0x80u) {
            code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            i += 2;
        } else {
            return std::nullopt;
        }
        if (code > 0xFF || ++count > 4)
            return std::nullopt;
        value = (value << 8) | code;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// A sign, digits with a '.' among or around them, an exponent: the whole text. A decimal comma,
// hex digits, "inf" or anything after the number do not read.
bool IsRealText(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == text.size();
}

// strtod in the "C" locale, so a '.' is the decimal point whatever the user's locale.
std::optional<double> ReadReal(std::string_view text)
{
    if (!IsRealText(text))
        return std::nullopt;
    const std::string copy(text);
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr))
        return std::nullopt;
    const double value = strtod_l(copy.c_str(), nullptr, c);
    freelocale(c);
    return value;
}

// The characters of an ASCII text: the table shows one between apostrophes ('A'), and the user
// may leave the closing one out ('A).
std::string_view CharactersOf(std::string_view text)
{
    text.remove_prefix(1);
    if (text.size() >= 2 && text.back() == '\'')
        text.remove_suffix(1);
    return text;
}

bool InRange(std::int64_t value, std::int64_t low, std::int64_t high)
{
    return value >= low && value <= high;
}

} // namespace

StatusNewValue ParseStatusNewValue(std::string_view text, std::string_view label, int widthCode)
{
    // The table leaves a blank in every new value after a command and the user types after it:
    // the blanks around a value are no part of it, or they would hide its prefix.
    const std::size_t first = text.find_first_not_of(' ');
    text = first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(' ') - first + 1);
    StatusNewValue result;
    result.Present = !text.empty();
    const auto invalid = [] { return StatusNewValue { false, false, 0 }; };
    if (!result.Present)
        return result;

    // A prefix says how the text reads, whatever the row's format.
    const Prefix prefix = PrefixOf(text);
    if (prefix == Prefix::Decimal && label == FormatReal && widthCode == 8) {
        const std::optional<double> real = ReadReal(text);
        if (!real)
            return invalid();
        result.Value = static_cast<std::int32_t>(engine::RealToBits(*real));
        return result;
    }

    std::optional<std::int32_t> value;
    switch (prefix) {
    case Prefix::Decimal:
        value = ReadDecimal(text);
        break;
    case Prefix::Hex:
        value = ReadDigits(text.substr(3), 16);
        break;
    case Prefix::Binary:
        value = ReadDigits(text.substr(2), 2);
        break;
    case Prefix::Ascii:
        value = ReadCharacters(CharactersOf(text));
        break;
    }
    if (!value)
        return invalid();
    const std::int64_t v = *value;

    if (widthCode == 1) {
        if (v != 0 && v != 1)
            return invalid();
    } else if (widthCode == 2 || widthCode == 4 || widthCode == 8) {
        const std::int64_t top = widthCode == 2 ? 255 : widthCode == 4 ? 65535 : 2147483647;
        // A prefixed text is a pattern of the row's bits; a decimal one a number of its format.
        if (prefix != Prefix::Decimal || label == FormatUnsigned || label == FormatHex
            || label == FormatBinary || label == FormatAscii) {
            if (!InRange(v, 0, top))
                return invalid();
        } else if (label == FormatSigned) {
            if (widthCode == 2 && !InRange(v, -128, 127))
                return invalid();
            if (widthCode == 4 && !InRange(v, -32768, 32767))
                return invalid();
        }
    }
    result.Value = static_cast<int>(v);
    return result;
}

} // namespace quarel::monitor
