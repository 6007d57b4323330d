#pragma once
// The lines of a program or data text, as every reader of such texts takes them. A Ctrl-Z (the
// old end-of-file mark) or a NUL ends the text where nothing but blanks, TABs, line ends, Ctrl-Z
// and NUL follow it: what follows it is no line. Anywhere else it is a character of its line. CR
// LF, LF and a lone CR each end a line, and a last line without a line end is a line.
//
//     base::TextLines lines(text);
//     std::string_view line;
//     while (lines.Next(line))
//         ...

#include <cstddef>
#include <string_view>

namespace base {

class TextLines {
public:
    explicit TextLines(std::string_view text);

    // The next line without its line end; false once none is left. Empty lines are lines.
    bool Next(std::string_view& line);

    // Whether a line end closed the line Next gave last: only the text's last line may lack one.
    bool Ended() const { return ended_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

} // namespace base
