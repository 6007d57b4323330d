#include "base/TextLines.h"

namespace base {

namespace {

// The text up to its end mark: the first Ctrl-Z or NUL of the padding old editors and transfers
// left after the last line (blanks, TABs, line ends and more marks). A mark with anything else
// after it belongs to its line.
std::string_view UpToEndMark(std::string_view text)
{
    constexpr std::string_view marks("\x1A\0", 2);
    constexpr std::string_view padding(" \t\r\n\x1A\0", 6);
    const std::size_t last = text.find_last_not_of(padding);
    return text.substr(0, text.find_first_of(marks, last == std::string_view::npos ? 0 : last + 1));
}

} // namespace

TextLines::TextLines(std::string_view text)
    : text_(UpToEndMark(text))
{
}

bool TextLines::Next(std::string_view& line)
{
    if (pos_ >= text_.size())
        return false;
    const std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        ended_ = false;
        return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + (text_[end] == '\r' && end + 1 < text_.size() && text_[end + 1] == '\n' ? 2 : 1);
    ended_ = true;
    return true;
}

} // namespace base
