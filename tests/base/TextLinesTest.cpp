// The one splitter of program and data texts: line ends of every kind, the end marks, and a last
// line without its line end.
#include "base/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using base::TextLines;

namespace {

// Each line, with "|" after it when a line end closed it.
std::vector<std::string> Split(std::string_view text)
{
    TextLines lines(text);
    std::vector<std::string> out;
    std::string_view line;
    while (lines.Next(line))
        out.push_back(std::string(line) + (lines.Ended() ? "|" : ""));
    return out;
}

} // namespace

TEST(TextLines, EveryLineEndEndsALineAndCtrlZOrNulEndsTheTextWhereOnlyPaddingFollows)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        { "CR LF", "A\r\nB\r\n", { "A|", "B|" } },
        { "LF", "A\nB\n", { "A|", "B|" } },
        { "a lone CR", "A\rB\r", { "A|", "B|" } },
        { "mixed, empty lines kept", "A\r\rB\n\r\nC\n\rD", { "A|", "|", "B|", "|", "C|", "|", "D" } },
        { "LF CR is two line ends", "A\n\rB", { "A|", "|", "B" } },
        { "a last line without its end", "A\r\nB", { "A|", "B" } },
        { "a CR as the last byte", "A\r", { "A|" } },
        { "empty", "", {} },
        { "a line end alone", "\r\n", { "|" } },
        // A Ctrl-Z or NUL ends the text only where nothing but padding follows it.
        { "Ctrl-Z after the last line end", "END_ORGANIZATION_BLOCK\r\n\x1A", { "END_ORGANIZATION_BLOCK|" } },
        { "NULs after the last line end", "MEND\r\n\0\0\0"s, { "MEND|" } },
        { "blanks, line ends, Ctrl-Z and NULs after the mark", "MEND\r\n\x1A \r\n\0\x1A \n"s, { "MEND|" } },
        { "Ctrl-Z right after the last line", "MEND\x1A  ", { "MEND" } },
        { "TABs among the padding", "MEND\r\n\x1A\t\r\n\t\0 \x1A\t"s, { "MEND|" } },
        { "a TAB before the mark is a line", "MEND\r\n\t\x1A\t", { "MEND|", "\t" } },
        { "the first mark of the padding",
            "A\x1A"
            "B\r\n\x1A\r\n\x1A",
            { "A\x1A"
              "B|" } },
        // Anywhere else it is a character of its line.
        { "Ctrl-Z before a line end, a line after", "MEND\x1A\r\nLD I0.0\r\n", { "MEND\x1A|", "LD I0.0|" } },
        { "a NUL in a line", "VB0    1\0 junk\r\nVB1    2\r\n"s, { "VB0    1\0 junk|"s, "VB1    2|" } },
        { "Ctrl-Z first",
            "\x1A"
            "A\r\n",
            { "\x1A"
              "A|" } },
        { "a CR before Ctrl-Z, a line after", "A\r\x1A\nB", { "A|", "\x1A|", "B" } },
        { "other control characters stay", "A\tB\x1B\x7F\r\n", { "A\tB\x1B\x7F|" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text), c.lines) << c.name;
}
