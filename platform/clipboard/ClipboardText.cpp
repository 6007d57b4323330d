#include "platform/clipboard/ClipboardText.h"

#include "platform/services/CodePage.h"

namespace platform {

std::string Utf8ToLatin1(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    char32_t c = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t length = DecodeUtf8(utf8, at, c);
        if (length == 0) {
            out += '?';
            ++at;
            continue;
        }
        out += c <= 0xFF ? static_cast<char>(c) : '?';
        at += length;
    }
    return out;
}

} // namespace platform
