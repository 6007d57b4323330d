#pragma once
// A label's words: the operand in them, and the ways they break into lines.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::ladder::labels {

// At most so many lines a label.
inline constexpr int MaxLines = 8;

// The lines of a label's words: all on one; or the first `split` characters on one and the rest
// on the next, or in lines of `rest` characters where `rest` is given.
struct Lines {
    std::array<std::string_view, MaxLines> At {};
    int Count = 0;
};

Lines LinesOf(std::string_view words, std::size_t split, std::size_t rest);

// The operand of a label: the words after a live value's "=". A value is a number ("12",
// "-1.500000E+00") or NAN, so an operand that holds "=" itself is kept whole.
std::string OperandOf(const std::string& words);

// Where an operand of `size` characters breaks on two lines: after its longer half, and after
// its shorter one where they differ. Shorter than four characters, it stays on one.
std::vector<std::size_t> TwoLineSplits(std::size_t size);

// The operand on three lines or more, up to MaxLines, every line but the last as long as the
// others: for each count of lines that comes out so, the characters a line.
struct ManyLines {
    int Lines = 0;
    std::size_t Each = 0;
};
std::vector<ManyLines> ManyLineSplits(std::size_t size);

// The most lines a form of an operand of `size` characters takes: on two lines, or with
// `manyLines` on as many as ManyLineSplits gives it.
int MostLines(std::size_t size, bool manyLines);

} // namespace quarel::ladder::labels
