/*
 * All 10240 rows exist from construction on, so Row and SetRow only check the index; Clear empties
 * each row without removing any.
 */
#include "quarel/files/DataBlockText.h"

namespace quarel::files {

DataBlockText::DataBlockText()
    : rows_(RowCount)
{
}

std::string_view DataBlockText::Row(int index) const
{
    if (index < 0 || index >= RowCount)
        return {};
    return rows_[static_cast<std::size_t>(index)];
}

void DataBlockText::SetRow(int index, std::string_view text)
{
    if (index < 0 || index >= RowCount)
        return;
    if (text.size() > static_cast<std::size_t>(MaxLineLength))
        text = text.substr(0, MaxLineLength);
    rows_[static_cast<std::size_t>(index)] = std::string(text);
}

void DataBlockText::Clear()
{
    for (std::string& row : rows_)
        row.clear();
}

} // namespace quarel::files
