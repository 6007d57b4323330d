/*
 * Copies one calling line and precomputes, for every column, the next comma-or-end and the next
 * name terminator, then caches decoded actuals by column and type.
 */
#include "quarel/engine/operands/CallSite.h"

namespace quarel::engine {

CallSite::CallSite(LineView line)
{
    for (int c = 0; c < LineView::StoredWidth; ++c)
        text_[static_cast<std::size_t>(c)] = line[c];
    // Columns 249 and beyond always hold the end, so every search below ends inside the row.
    int comma = LineView::StoredWidth - 1;
    int name = comma;
    // Scanning right to left, each column takes the nearest stop at or after it: for "A,B"
    // followed by zeros, column 0 gets 1 and column 2 gets 3.
    for (int c = LineView::StoredWidth - 1; c >= 0; --c) {
        const char ch = text_[static_cast<std::size_t>(c)];
        if (ch == ',' || ch == '\0')
            comma = c;
        if (ch == ':' || ch == ' ' || ch == ',' || ch == '\0')
            name = c;
        nextComma_[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(comma);
        nameEnd_[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(name);
    }
}

const DecodedActual& CallSite::Actual(int column, int typeCode)
{
    for (const Entry& entry : actuals_)
        if (entry.Column == column && entry.TypeCode == typeCode)
            return entry.Actual;
    // A miss decodes the actual once and appends it; later calls with the same column and type
    // find it by a linear search.
    actuals_.push_back(
        { column, typeCode, ParameterTransfer::DecodeActual(LineView(text_.data()), column, typeCode) });
    return actuals_.back().Actual;
}

} // namespace quarel::engine
