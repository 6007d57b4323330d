#pragma once
// What the layout leaves for the painters of one network, and the vertical positions the paint
// pass and the CALL painter share. What a counter, bistable or CALL records for its painter is
// kept in values of its own, so a CALL and a counter in one network do not overwrite each other,
// nor two counters or two CALLs of one rung.

#include "quarel/ladder/layout/LadderGrid.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarel::ladder {

// A CALL box with data pins, measured from the top of its enable's row: the pins stand 15 pixels
// apart below the enable, and the frame reaches 45 pixels below the row's top past them.
struct LadderCallBox {
    static constexpr int PinPitch = 15;
    static constexpr int FirstPin = 40;
    static constexpr int Bottom(int pins) { return PinPitch * pins + 45; }
    // The rows the box takes, the last pin's name a few pixels below the frame's foot included.
    static constexpr int Rows(int pins) { return std::max(1, (Bottom(pins) + 5 + CellSize - 1) / CellSize); }
    // The last row, from the enable's, that the frame reaches into.
    static constexpr int LastRow(int pins) { return (Bottom(pins) - 1) / CellSize; }
};

struct LadderLayoutValues {
    static constexpr int StackDepth = 17;

    // Where a counter of the network stands: its column and the rows of its input rungs.
    struct CounterPlace {
        int Line = 0;
        int Column = 0;
        std::array<int, 3> InputRows {};
    };

    // Where a CALL with parameters stands: its column, the row its box's top stands on, its
    // power-flow pins after EN, and by branch-stack depth the column and row where each rung that
    // carries power into it ends.
    struct CallPlace {
        int Line = 0;
        int Column = 0;
        int TopRow = 0;
        int PowerPins = 0;
        std::array<int, StackDepth> RungColumns {};
        std::array<int, StackDepth> RungRows {};
    };

    // Window y (before scrolling) of row 0 of the network being laid out and painted.
    int NetworkTopY = 10;
    // How far the network's CALL boxes reach below the top of its lowest row; the next heading
    // moves down by it.
    int CallExtraHeight = 0;
    // Column of the last counter, SR/RS or CALL box placed in the network.
    int BoxColumn = 0;
    // Rows of the input rungs of the last counter or bistable, first input first.
    std::array<int, 3> BoxInputRows {};
    // Every counter placed in the network, so that two counters of one rung keep their places.
    std::vector<CounterPlace> Counters;
    // By branch-stack depth (0 the top): the column and row where each rung ended when the
    // layout placed the last CALL.
    std::array<int, StackDepth> CallRungColumns {};
    std::array<int, StackDepth> CallRungRows {};
    // The last CALL's power-flow pins after EN: its leading BOOL inputs whose bits the rung's
    // hidden = lines write.
    int CallPowerPins = 0;
    // Every CALL with parameters placed in the network.
    std::vector<CallPlace> Calls;

    // The place of the CALL on the line, or the last CALL's where the layout kept none for it.
    CallPlace CallOf(int line) const
    {
        for (const CallPlace& place : Calls)
            if (place.Line == line)
                return place;
        return { line, BoxColumn, 0, CallPowerPins, CallRungColumns, CallRungRows };
    }

    // Every value the boxes record; a NETWORK heading keeps the box column, a SUBROUTINE
    // heading clears it too.
    void ClearPins(bool boxColumnToo)
    {
        if (boxColumnToo)
            BoxColumn = 0;
        BoxInputRows = {};
        Counters.clear();
        CallRungColumns = {};
        CallRungRows = {};
        CallPowerPins = 0;
        Calls.clear();
    }
};

} // namespace quarel::ladder
