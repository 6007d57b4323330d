/*
 * Turns UTF-8 text into Windows code page 1252 bytes for DB1 strings. NextAnsiCode decodes one
 * character at an offset and passes its code point to AnsiCodeOf. AnsiCodeOf returns the code
 * point itself below 0x80 and at 0xA0-0xFF, looks up the 0x80-0x9F characters in HighCodes, and
 * returns '?' otherwise.
 */
#include "quarel/files/AnsiText.h"

#include <array>
#include <utility>

namespace quarel::files {

namespace {

// The characters code page 1252 puts at 0x80-0x9F.
constexpr std::array<std::pair<char32_t, int>, 27> HighCodes { {
    { 0x20AC, 0x80 },
    { 0x201A, 0x82 },
    { 0x0192, 0x83 },
    { 0x201E, 0x84 },
    { 0x2026, 0x85 },
    { 0x2020, 0x86 },
    { 0x2021, 0x87 },
    { 0x02C6, 0x88 },
    { 0x2030, 0x89 },
    { 0x0160, 0x8A },
    { 0x2039, 0x8B },
    { 0x0152, 0x8C },
    { 0x017D, 0x8E },
    { 0x2018, 0x91 },
    { 0x2019, 0x92 },
    { 0x201C, 0x93 },
    { 0x201D, 0x94 },
    { 0x2022, 0x95 },
    { 0x2013, 0x96 },
    { 0x2014, 0x97 },
    { 0x02DC, 0x98 },
    { 0x2122, 0x99 },
    { 0x0161, 0x9A },
    { 0x203A, 0x9B },
    { 0x0153, 0x9C },
    { 0x017E, 0x9E },
    { 0x0178, 0x9F },
} };

} // namespace

int AnsiCodeOf(char32_t c)
{
    // In these ranges code page 1252 agrees with Latin-1, so the code point is already the byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // The bytes the code page leaves unassigned stand for the control characters of their number.
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
        return static_cast<int>(c);
    for (const auto& [character, code] : HighCodes)
        if (character == c)
            return code;
    return '?';
}

int NextAnsiCode(std::string_view text, std::size_t at, std::size_t& length)
{
    // Set first so every early return reports a one-byte step, and the caller moves past a stray
    // or malformed byte.
    length = 1;
    if (at >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead;
    std::size_t count = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4;
        c = lead & 0x07;
    } else {
        return lead;
    }
    // A sequence cut short by the text's end falls back to its lead byte alone.
    if (at + count > text.size())
        return lead;
    for (std::size_t k = 1; k < count; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return lead;
        c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, values past Unicode and surrogates. For example, C0 80 decodes to 0,
    // which is below 0x80.
    static constexpr char32_t Smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (c < Smallest[count] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return lead;
    length = count;
    return AnsiCodeOf(c);
}

} // namespace quarel::files
