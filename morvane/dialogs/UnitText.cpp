/*
 * Converts a unit of up to two characters to and from code page 1250 codes held as signed ints.
 * UnitCodes decodes UTF-8 and looks each character up in the page. UnitText maps the codes back
 * and encodes them as UTF-8.
 */
#include "morvane/dialogs/UnitText.h"

#include "platform/services/CodePage.h"

namespace morvane::dialogs {
namespace {

constexpr auto Page = platform::CodePage::Windows1250;

int CodeOf(char32_t c)
{
    // ASCII maps to itself. For other characters the page's upper half is searched, and byte 0xB0
    // becomes -80, so the int matches a signed char.
    if (c < 0x80)
        return static_cast<int>(c);
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        if (platform::CodePageCharacter(static_cast<unsigned char>(byte), Page) == c)
            return byte - 256;
    // A character the page lacks becomes '?'.
    return '?';
}

} // namespace

std::pair<int, int> UnitCodes(std::string_view unit)
{
    int codes[2] = { 0, 0 };
    std::size_t at = 0;
    for (int& code : codes) {
        if (at >= unit.size())
            break;
        char32_t c = 0;
        const std::size_t length = platform::DecodeUtf8(unit, at, c);
        // A decode of length 0 stops the loop, so the remaining code stays 0.
        if (length == 0)
            break;
        code = CodeOf(c);
        at += length;
    }
    return { codes[0], codes[1] };
}

std::string UnitText(int first, int second)
{
    std::string text;
    for (const int code : { first, second }) {
        // Only the low 8 bits count, so -80 and 176 both give byte 0xB0. A 0 ends the text, so (0,
        // x) gives an empty string.
        const auto byte = static_cast<unsigned char>(code & 0xFF);
        if (byte == 0)
            break;
        platform::AppendUtf8(text, platform::CodePageCharacter(byte, Page));
    }
    return text;
}

} // namespace morvane::dialogs
