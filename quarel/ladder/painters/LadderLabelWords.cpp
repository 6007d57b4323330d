/*
 * Picks the operand out of a label's words and works out how it can break into lines: where it
 * splits on two, which lengths fill three or more lines evenly, and the most lines any form takes.
 * LinesOf then cuts the words at the split chosen.
 */
#include "quarel/ladder/painters/LadderLabelWords.h"

#include <algorithm>

namespace quarel::ladder::labels {

namespace {

// Shorter operands stay on one line: a second line of one character reads as another operand.
constexpr std::size_t ShortestSplit = 4;

} // namespace

Lines LinesOf(std::string_view words, std::size_t split, std::size_t rest)
{
    Lines lines;
    if (split == 0 || split >= words.size()) {
        lines.At[0] = words;
        lines.Count = 1;
        return lines;
    }
    lines.At[lines.Count++] = words.substr(0, split);
    words.remove_prefix(split);
    // Each further line takes `rest` characters, and the line that would be the last of MaxLines
    // takes all that remain. For "ABCDEFGHIJ" with split 3 and rest 3 this gives "ABC", "DEF",
    // "GHI", "J".
    while (!words.empty()) {
        const std::size_t n
            = rest == 0 || lines.Count == MaxLines - 1 ? words.size() : std::min(rest, words.size());
        lines.At[lines.Count++] = words.substr(0, n);
        words.remove_prefix(n);
    }
    return lines;
}

std::string OperandOf(const std::string& words)
{
    const std::size_t equals = words.find('=');
    if (equals == std::string::npos)
        return words;
    const std::string_view value(words.data(), equals);
    if (value != "NAN" && value.find_first_not_of("0123456789+-.E") != std::string_view::npos)
        return words;
    return words.substr(equals + 1);
}

std::vector<std::size_t> TwoLineSplits(std::size_t size)
{
    if (size < ShortestSplit)
        return {};
    if (size % 2 == 0)
        return { size / 2 };
    return { (size + 1) / 2, size / 2 };
}

std::vector<ManyLines> ManyLineSplits(std::size_t size)
{
    std::vector<ManyLines> splits;
    for (std::size_t lines = 3; lines <= MaxLines; ++lines) {
        // The line length is rounded up, and a count is kept only if that length gives back the
        // same count. For size 10 this keeps 3 lines of 4, 4 of 3 and 5 of 2; 6 lines would need 2
        // each, which fills only 5.
        const std::size_t each = (size + lines - 1) / lines;
        if (each != 0 && (size + each - 1) / each == lines)
            splits.push_back({ static_cast<int>(lines), each });
    }
    return splits;
}

int MostLines(std::size_t size, bool manyLines)
{
    if (size < ShortestSplit)
        return 1;
    int most = 2;
    if (manyLines)
        for (const ManyLines& split : ManyLineSplits(size))
            most = std::max(most, split.Lines);
    return most;
}

} // namespace quarel::ladder::labels
