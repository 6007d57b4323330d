#pragma once
// The loaded statement list: 8192 rows of at most 249 characters, the end row "***" after
// the last program line. Rows after the last one written are empty and take no room.

#include "quarel/engine/memory/LineView.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quarel::engine {

class ProgramText {
public:
    static constexpr int RowCount = 8192;
    static constexpr int MaxLineLength = 249;

    ProgramText() = default;
    ProgramText(const ProgramText&) = default;
    // A copy counts as a change of the program it replaces.
    ProgramText& operator=(const ProgramText& other);

    // The row as the engine walks it: a row outside 0..8191, or after the end row, reads as
    // "***", so every walk over the program ends even when a load left no end row.
    LineView Row(int index) const
    {
        if (static_cast<unsigned>(index) > static_cast<unsigned>(endRow_) || index >= RowCount)
            return LineView(EndRowText.data());
        return RawRow(index);
    }

    // The row as stored, empty outside 0..8191.
    LineView RawRow(int index) const
    {
        if (static_cast<unsigned>(index) >= rows_.size())
            return LineView(EmptyRow.data());
        return LineView(rows_[static_cast<std::size_t>(index)].data());
    }

    // Writes one row: the text up to its first zero character, cut at 249 characters.
    void SetLine(int index, std::string_view text);

    // Every row empty.
    void Clear();

    // Index of the first row beginning with "***", RowCount when there is none.
    int EndRow() const { return endRow_; }

    // The rows from 0 that may hold text; every row after them is empty.
    int UsedRows() const { return static_cast<int>(rows_.size()); }

    // Moves on with every change of a row, so what was worked out from the text can tell
    // whether it still holds.
    std::uint64_t Revision() const { return revision_; }

private:
    using Row_ = std::array<char, LineView::StoredWidth>;
    static constexpr Row_ EndRowText { '*', '*', '*' };
    static constexpr Row_ EmptyRow {};

    void FindEndRow(int from);

    std::vector<Row_> rows_;
    int endRow_ = RowCount;
    std::uint64_t revision_ = 0;
};

} // namespace quarel::engine
