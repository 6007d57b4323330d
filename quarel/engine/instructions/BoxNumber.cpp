/*
 * Reads the box number and preset of a timer or counter line. CountFor gives the number of boxes a
 * CPU type allows.
 */
#include "quarel/engine/instructions/BoxNumber.h"

#include "quarel/engine/operands/OperandRangeTable.h"
#include "quarel/engine/operands/OperandScanner.h"

namespace quarel::engine {

std::optional<int> BoxNumber::Read(LineView line, int& secondColumn)
{
    // The comma may sit at column 9, 10 or 11; with a comma at 10, the number comes from columns
    // 8..9 and the preset starts at column 12.
    for (int comma = 9; comma <= 11; ++comma) {
        // A line that ends before any comma has no number, so Decode decodes no preset.
        if (line[comma] == '\0')
            return std::nullopt;
        if (line[comma] != ',')
            continue;
        char text[4] {};
        for (int c = 8; c < comma; ++c)
            text[c - 8] = line[c];
        secondColumn = comma + 2;
        return OperandScanner::Atoi(text);
    }
    return std::nullopt;
}

BoxNumber::Operands BoxNumber::Decode(LineView line)
{
    Operands box;
    int presetColumn = 0;
    const std::optional<int> number = Read(line, presetColumn);
    box.HasNumber = number.has_value();
    if (number) {
        box.Number = *number;
        box.Preset.SetSecondColumn(presetColumn);
        box.Preset.Second(line, 2);
        box.Preset.Seal();
    }
    return box;
}

int BoxNumber::CountFor(int cpuType)
{
    // TimerCounter is the highest allowed number, so the count is one more than it.
    return OperandRangeTable::For(cpuType).TimerCounter + 1;
}

} // namespace quarel::engine
