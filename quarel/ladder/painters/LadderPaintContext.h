#pragma once
// What every cell painter works with during one paint.

#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/layout/LadderGrid.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"
#include "quarel/ladder/painters/LadderCanvas.h"
#include "quarel/ladder/painters/LiveOperands.h"

namespace quarel::ladder {

struct LadderPaintContext {
    LadderCanvas& Canvas;
    const engine::PlcState& Plc;
    // Program status: live values while true.
    bool ProgramStatus;
    const LadderGrid& Grid;
    LadderLayoutValues& Values;
    // The L memory of the routine drawn, as its last run left it; nullptr in the main program.
    const engine::LocalMemory* Locals = nullptr;

    const engine::ProgramText& Program() const { return Plc.Program; }
    engine::LineView Line(int index) const { return Plc.Program.RawRow(index); }
    LiveOperands Live() const { return LiveOperands(Plc, Locals); }
    // Power-flow marks need program status and RUN.
    bool ShowsPowerFlow() const { return ProgramStatus && Plc.PlcRunFlag == 1; }

    // An operand's label (with program status its live label), placed with the whole rung in
    // view so that it overlaps nothing.
    void Label(int x, int y, TextAlignment alignment, std::string_view text) const
    {
        Canvas.ElementLabel(x, y, alignment, text, false);
    }
    // The same in the smaller font, for pins set closer than the usual font's height.
    void SmallLabel(int x, int y, TextAlignment alignment, std::string_view text) const
    {
        Canvas.ElementLabel(x, y, alignment, text, true);
    }

    // The terminals of the element being drawn, on the lead at y.
    void Input(int x, int y, int line, int pin) const
    {
        Canvas.Terminal({ LadderTerminal::Kind::Input, x, y, 0, line, pin, false });
    }
    void Contact(int x, int toX, int y, int line, bool negated) const
    {
        Canvas.Terminal({ LadderTerminal::Kind::Contact, x, y, toX, line, 0, negated });
    }
    void Pass(int x, int toX, int y, int line) const
    {
        Canvas.Terminal({ LadderTerminal::Kind::Pass, x, y, toX, line, 0, false });
    }
    void Source(int x, int y, int line) const
    {
        Canvas.Terminal({ LadderTerminal::Kind::Source, x, y, 0, line, 0, false });
    }
};

} // namespace quarel::ladder
