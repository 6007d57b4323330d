#pragma once
// Read access to one program row. Every column outside the row, and every column at or
// after the row's terminating zero, reads as the terminator, so no scan can leave the row.

#include <cstring>
#include <string>
#include <string_view>

namespace quarel::engine {

class LineView {
public:
    // Rows are stored this wide; columns 249 and beyond always hold zero.
    static constexpr int StoredWidth = 256;

    explicit LineView(const char* row)
        : row_(row)
    {
    }

    char operator[](int column) const
    {
        return static_cast<unsigned>(column) < static_cast<unsigned>(StoredWidth) ? row_[column] : '\0';
    }

    unsigned char Code(int column) const { return static_cast<unsigned char>((*this)[column]); }

    // The line begins with the text (compared character by character from column 0).
    bool StartsWith(std::string_view text) const
    {
        // The first character alone settles most tests; most rows are empty.
        return text.size() < StoredWidth
            && (text.empty() || (row_[0] == text[0] && std::memcmp(row_, text.data(), text.size()) == 0));
    }

    // The whole line equals the text, its terminating zero included.
    bool Equals(std::string_view text) const { return StartsWith(text) && row_[text.size()] == '\0'; }

    std::string Text() const { return std::string(row_); }
    std::string_view View() const { return row_; }

private:
    const char* row_;
};

} // namespace quarel::engine
