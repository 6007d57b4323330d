#pragma once
// Quoted DB1 text goes into V memory one byte per character, as the character's code in
// Windows code page 1252 taken as a signed 8-bit number. Text in memory is UTF-8, so each
// character is decoded and mapped back to that code page.

#include <cstddef>
#include <string_view>

namespace quarel::files {

// The code page 1252 byte of a code point; '?' for characters the code page lacks.
int AnsiCodeOf(char32_t c);

// The character at `at`: its code page 1252 byte and the number of bytes it takes. A byte that
// starts no well-formed UTF-8 character counts as that byte by itself.
int NextAnsiCode(std::string_view text, std::size_t at, std::size_t& length);

} // namespace quarel::files
