#include "quarel/engine/instructions/BoxNumber.h"

#include "quarel/engine/memory/OperandRangeTable.h"
#include "quarel/engine/memory/OperandScanner.h"

namespace quarel::engine {

std::optional<int> BoxNumber::Read(LineView line, int& secondColumn)
{
    for (int comma = 9; comma <= 11; ++comma) {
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

int BoxNumber::CountFor(int cpuType)
{
    return OperandRangeTable::For(cpuType).TimerCounter + 1;
}

} // namespace quarel::engine
