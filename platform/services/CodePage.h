#pragma once
// Text in memory is UTF-8. Bytes read from outside (files, clipboard, frames) that are valid
// UTF-8 are kept; anything else is taken as text in the program's Windows code page.

#include <string>
#include <string_view>

namespace platform {

enum class CodePage {
    Windows1252, // Quarel
    Windows1250, // Morvane
};

bool IsValidUtf8(std::string_view bytes);

// Length of the UTF-8 sequence at `at` and its code point; 0 when it is not well formed
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t DecodeUtf8(std::string_view bytes, std::size_t at, char32_t& c);

// The character a single code-page byte stands for (bytes below 0x80 are ASCII). The few
// bytes a code page leaves unassigned map to the control character of the same number.
char32_t CodePageCharacter(unsigned char byte, CodePage page);

// Bytes from outside as UTF-8: kept when already valid UTF-8, otherwise decoded byte by byte.
std::string TextFromOutside(std::string_view bytes, CodePage page);

void AppendUtf8(std::string& out, char32_t c);

} // namespace platform
