#include "quarel/engine/decode/RoutineDirectory.h"

#include "quarel/engine/decode/RoutineName.h"
#include "quarel/engine/memory/ProgramText.h"
#include "quarel/engine/operands/OperandScanner.h"

namespace quarel::engine {

namespace {

// The first line of the form END..: "END", "END_ORGANIZATION_BLOCK" and the like.
bool EndsMainBlock(LineView line)
{
    return line[0] == 'E' && line[1] == 'N' && (line[2] == 'D' || line[3] == '_' || line[4] == 'S');
}

} // namespace

RoutineDirectory::RoutineDirectory(const ProgramText& program)
{
    auto header = [](LineView line, int row, int nameColumn) {
        const int colon = OperandScanner::FindColumn(line, nameColumn, [](char c) { return c == ':'; });
        Header h { row, RoutineName::Slice(line, nameColumn, colon), line[colon] == ':', {} };
        if (h.HasAlias) {
            const int end = OperandScanner::FindColumn(line, colon + 1, [](char c) { return c == '\t'; });
            h.Alias = RoutineName::Slice(line, colon + 1, end);
        }
        return h;
    };
    // Row walks read "***" after the end row, so every walk ends at the first row beginning so.
    int row = 0;
    mainEndRow_ = -1;
    for (;; ++row) {
        const LineView line = program.Row(row);
        if (line.StartsWith("***"))
            break;
        if (mainEndRow_ < 0 && EndsMainBlock(line))
            mainEndRow_ = row;
        if (line.StartsWith("SUBR"))
            subroutines_.push_back(header(line, row, 17));
        if (mainEndRow_ >= 0 && row > mainEndRow_ && line.StartsWith("INTE"))
            interrupts_.push_back(header(line, row, 16));
    }
    endRow_ = row;
    if (mainEndRow_ < 0)
        mainEndRow_ = endRow_;
}

int RoutineDirectory::FindSubroutine(std::string_view name, int limit, bool& found, int& slot) const
{
    slot = -1;
    for (const Header& h : subroutines_) {
        if (limit >= 0 && h.Row > limit)
            break;
        if (h.Names(name)) {
            found = true;
            slot = static_cast<int>(&h - subroutines_.data());
            return h.Row;
        }
    }
    found = false;
    return (limit >= 0 && endRow_ > limit) ? limit + 1 : endRow_;
}

int RoutineDirectory::FindInterrupt(std::string_view name, bool& found, int& slot) const
{
    slot = -1;
    for (const Header& h : interrupts_) {
        if (h.Names(name)) {
            found = true;
            // After the subroutines' slots.
            slot = static_cast<int>(subroutines_.size() + static_cast<std::size_t>(&h - interrupts_.data()));
            return h.Row;
        }
    }
    found = false;
    return endRow_;
}

} // namespace quarel::engine
