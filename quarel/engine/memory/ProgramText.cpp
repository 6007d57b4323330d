/*
 * Stores program rows as fixed zero-filled arrays, keeps the index of the first "***" row up to
 * date as rows change, and moves the revision on with every change.
 */
#include "quarel/engine/memory/ProgramText.h"

namespace quarel::engine {

ProgramText& ProgramText::operator=(const ProgramText& other)
{
    if (this == &other)
        return *this;
    rows_ = other.rows_;
    endRow_ = other.endRow_;
    // One past the larger revision differs from both earlier values: this at 5 and other at 9 give
    // 10.
    revision_ = (revision_ > other.revision_ ? revision_ : other.revision_) + 1;
    return *this;
}

void ProgramText::SetLine(int index, std::string_view text)
{
    if (index < 0 || index >= RowCount)
        return;
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    if (text.size() > static_cast<std::size_t>(MaxLineLength))
        text = text.substr(0, MaxLineLength);
    ++revision_;
    if (static_cast<std::size_t>(index) >= rows_.size())
        rows_.resize(static_cast<std::size_t>(index) + 1);
    Row_& row = rows_[static_cast<std::size_t>(index)];
    // Zero-filling first clears any longer text the row held before.
    row.fill('\0');
    text.copy(row.data(), text.size());

    const bool isEnd = text.starts_with("***");
    // Example: with the end at 10, "***" written at 4 moves it to 4; plain text later written at 4
    // searches from 5 and finds 10 again.
    if (isEnd && index < endRow_)
        endRow_ = index;
    else if (!isEnd && index == endRow_)
        FindEndRow(index + 1);
}

void ProgramText::Clear()
{
    ++revision_;
    rows_.clear();
    endRow_ = RowCount;
}

void ProgramText::FindEndRow(int from)
{
    endRow_ = RowCount;
    for (int i = from; i < UsedRows(); ++i) {
        if (RawRow(i).StartsWith("***")) {
            endRow_ = i;
            return;
        }
    }
}

} // namespace quarel::engine
