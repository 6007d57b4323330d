#pragma once
// The TD 200's characters: dot drawings of our own, 5 dots across and 8 down (the last row for
// descenders), '#' for a dot. Display codes 32..154 and the strip's special cells.

#include <array>

namespace quarel::monitor {

struct DotGlyph {
    int Key; // the display code, or for the specials the strip cell
    std::array<const char*, 8> Rows;
};

// Display codes 32..154 that have a glyph: ASCII with a yen sign for 92, arrows for 126 and 127,
// and some letters of code page 437 from 128 on.
extern const std::array<DotGlyph, 108> CodeGlyphs;
// First-set specials (strip cells 123-135) and the second set's up pointers (140, 141).
extern const std::array<DotGlyph, 15> SpecialGlyphs;

} // namespace quarel::monitor
