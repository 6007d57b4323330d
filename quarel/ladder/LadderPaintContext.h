#pragma once
// What every cell painter works with during one paint.

#include "quarel/engine/PlcState.h"
#include "quarel/ladder/LadderCanvas.h"
#include "quarel/ladder/LadderGrid.h"
#include "quarel/ladder/LadderLayoutValues.h"
#include "quarel/ladder/LiveOperands.h"

namespace quarel::ladder {

struct LadderPaintContext {
    LadderCanvas& Canvas;
    const engine::PlcState& Plc;
    // Program status: live values while true.
    bool ProgramStatus;
    const LadderGrid& Grid;
    LadderLayoutValues& Values;

    const engine::ProgramText& Program() const { return Plc.Program; }
    engine::LineView Line(int index) const { return Plc.Program.RawRow(index); }
    LiveOperands Live() const { return LiveOperands(Plc); }
    // Power-flow marks need program status and RUN.
    bool ShowsPowerFlow() const { return ProgramStatus && Plc.PlcRunFlag == 1; }
};

} // namespace quarel::ladder
