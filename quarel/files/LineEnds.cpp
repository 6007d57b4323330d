/*
 * Copies the text, adding CR before each LF without one: "a\nb\r\n" becomes "a\r\nb\r\n".
 */
#include "quarel/files/LineEnds.h"

namespace quarel::files {

std::string LineEnds::WithCrLf(std::string_view text)
{
    std::string out;
    // Room for one added CR per 16 characters.
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '\n' && (k == 0 || text[k - 1] != '\r'))
            out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

} // namespace quarel::files
