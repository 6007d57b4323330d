#include "base/TextLines.h"

namespace base {

TextLines::TextLines(std::string_view text)
    : text_(text.substr(0, text.find_first_of(std::string_view("\x1A\0", 2))))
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
