#pragma once
// Lines are cut at a number of bytes; a cut inside a UTF-8 character drops that character's
// leading bytes as well, so every stored line stays valid text.

#include <cstddef>
#include <string>

namespace quarel::files {

inline void TrimPartialUtf8(std::string& text)
{
    const std::size_t size = text.size();
    // The lead byte of the last character lies at most three bytes back.
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        std::size_t length = 1;
        if ((byte & 0xE0) == 0xC0)
            length = 2;
        else if ((byte & 0xF0) == 0xE0)
            length = 3;
        else if ((byte & 0xF8) == 0xF0)
            length = 4;
        if (length > back)
            text.erase(size - back);
        return;
    }
}

// Keeps at most `limit` bytes, never half a character.
inline void CutText(std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return;
    text.resize(limit);
    TrimPartialUtf8(text);
}

} // namespace quarel::files
