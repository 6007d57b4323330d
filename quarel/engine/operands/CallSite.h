#pragma once
// A calling line as the parameter transfer reads it: where its commas stand, where the routine's
// name ends, and each actual worked out once for the column and type it is met at.

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/ParameterTransfer.h"

#include <array>
#include <deque>

namespace quarel::engine {

class CallSite {
public:
    explicit CallSite(LineView line);

    // The first column at or after the given one holding a ',' or the end of the line.
    int NextComma(int column) const
    {
        return Inside(column) ? nextComma_[static_cast<std::size_t>(column)] : column;
    }
    // The same for a ':', a blank or a ',': where the routine's name ends.
    int NameEnd(int column) const
    {
        return Inside(column) ? nameEnd_[static_cast<std::size_t>(column)] : column;
    }
    bool IsComma(int column) const
    {
        return Inside(column) && text_[static_cast<std::size_t>(column)] == ',';
    }
    bool IsEnd(int column) const
    {
        return !Inside(column) || text_[static_cast<std::size_t>(column)] == '\0';
    }

    // The actual standing at the column, taken as a parameter of the type.
    const DecodedActual& Actual(int column, int typeCode);

private:
    static bool Inside(int column) { return column >= 0 && column < LineView::StoredWidth; }

    struct Entry {
        int Column;
        int TypeCode;
        DecodedActual Actual;
    };

    std::array<char, LineView::StoredWidth> text_ {};
    std::array<std::uint8_t, LineView::StoredWidth> nextComma_ {};
    std::array<std::uint8_t, LineView::StoredWidth> nameEnd_ {};
    std::deque<Entry> actuals_; // stays in place while others are added
};

} // namespace quarel::engine
