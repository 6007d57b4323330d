#include "quarel/engine/memory/ProgramText.h"

namespace quarel::engine {

ProgramText::ProgramText()
    : rows_(RowCount)
{
}

ProgramText& ProgramText::operator=(const ProgramText& other)
{
    if (this == &other)
        return *this;
    rows_ = other.rows_;
    endRow_ = other.endRow_;
    revision_ = (revision_ > other.revision_ ? revision_ : other.revision_) + 1;
    return *this;
}

LineView ProgramText::RawRow(int index) const
{
    if (index < 0 || index >= RowCount)
        return LineView(EmptyRow.data());
    return LineView(rows_[index].data());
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
    Row_& row = rows_[index];
    row.fill('\0');
    text.copy(row.data(), text.size());

    const bool isEnd = text.starts_with("***");
    if (isEnd && index < endRow_)
        endRow_ = index;
    else if (!isEnd && index == endRow_)
        FindEndRow(index + 1);
}

void ProgramText::Clear()
{
    ++revision_;
    for (Row_& row : rows_)
        row.fill('\0');
    endRow_ = RowCount;
}

void ProgramText::FindEndRow(int from)
{
    endRow_ = RowCount;
    for (int i = from; i < RowCount; ++i) {
        if (LineView(rows_[i].data()).StartsWith("***")) {
            endRow_ = i;
            return;
        }
    }
}

} // namespace quarel::engine
