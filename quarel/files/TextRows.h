#pragma once
// The rows a reader makes of a text's lines, one character at a time: each row cut at the
// table's width (never inside a UTF-8 character), empty rows dropped, as many kept as the table
// holds before its end row, and every row counted, so a reader knows when its text was cut and
// which row was the last.

#include <cstddef>
#include <string>
#include <vector>

namespace quarel::files {

class TextRows {
public:
    TextRows(std::size_t width, std::size_t capacity)
        : width_(width)
        , capacity_(capacity)
    {
    }

    // Adds a character to the row being made; false when the row is full and it was dropped.
    bool Add(char c);

    // The row being made, for a reader's own rules on what it holds so far.
    std::string& Row() { return row_; }

    // Ends the row being made: it becomes a row unless it is empty.
    void End();

    // The rows that fit, in order.
    std::vector<std::string>& Kept() { return kept_; }
    // The last row, whether it was kept or not.
    const std::string& Last() const { return last_; }
    long long Count() const { return count_; }
    // More rows than fit: the first ones were kept.
    bool Cut() const { return count_ > static_cast<long long>(capacity_); }

private:
    std::size_t width_;
    std::size_t capacity_;
    std::string row_;
    bool dropped_ = false;
    std::vector<std::string> kept_;
    std::string last_;
    long long count_ = 0;
};

} // namespace quarel::files
