/*
 * Paints the timer, counter and SR/RS boxes of a ladder network onto the context's canvas. Timers
 * and counters take their operand, preset and number from CutOperands and get their top label from
 * Label, which puts the live current value in front under program status. Bistables read their bit
 * from a neighbouring line and put its state in front. Timers leave the frame to
 * BoxPainter::DrawEnabledBox; counters and bistables draw their own frame, input wires and pins at
 * the column and input rows held in the layout values.
 */
#include "quarel/ladder/painters/TimerCounterPainter.h"

#include "quarel/ladder/painters/BoxPainter.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderText.h"

namespace quarel::ladder {

namespace {

// A rung's wire into the box: from the box's column leftwards over the empty cells of its row.
void InputWire(LadderPaintContext& ctx, int fromColumn, int row, int wireY)
{
    // Steps left from fromColumn and stops at the first cell whose grid code is non-zero, so the
    // wire spans only empty cells and ends at the element feeding it. A fromColumn below 0 draws
    // nothing.
    for (int j = fromColumn; j >= 0; --j) {
        if (ctx.Grid.Get(j, row).Code != 0)
            break;
        ctx.Canvas.Line(RailX + CellSize * j, wireY, RailX + CellSize * (j + 1), wireY);
    }
}

// Under program status the label becomes value, '=', operand, with the number parsed from the
// second character on: "25=T37" when timer 37 holds 25. Without program status, or for a number
// beyond the engine's tables, the operand stays bare.
std::string Label(LadderPaintContext& ctx, const std::string& operand, bool timer)
{
    if (!ctx.ProgramStatus)
        return operand;
    const LiveOperands live = ctx.Live();
    const int n = LadderText::ParseByteNumber(operand, 1);
    int value = 0;
    if (!(timer ? live.TimerValue(n, value) : live.CounterValue(n, value)))
        return operand;
    return std::to_string(value) + "=" + operand;
}

} // namespace

// The operand field starts at column 7. The first operand up to ',' or '/', cut to 7 characters,
// stands when no comma lies in columns 9 to 11. For "TON    T37, +100" the comma is at 10, so the
// operand is "T37", the number 37 comes from columns 8-9, and the preset runs from column 12 up to
// a tab. Without such a comma Number stays -1.
TimerCounterPainter::Operands TimerCounterPainter::CutOperands(engine::LineView line)
{
    Operands out;
    out.Operand = LadderText::FirstOperand(line, ",/");
    if (out.Operand.size() > 7)
        out.Operand.resize(7);
    for (int comma = 9; comma <= 11; ++comma) {
        if (line[comma] != ',')
            continue;
        out.Operand = LadderText::Span(line, 7, comma);
        // The preset whole, up to a comment: a number cut short reads as another.
        out.Preset = LadderText::Span(line, comma + 2, LadderText::FindAny(line, comma + 2, "\t"));
        out.Number = LadderText::ParseByteNumber(LadderText::Span(line, 8, comma), 0);
    }
    return out;
}

// Numbers outside 0-255, the -1 of a line without one included, give empty text. Up to 100 the
// remainder mod 32 decides: T32 leaves 0, "1 ms"; T33 leaves 1, "10 ms"; T37 leaves 5, "100 ms".
// Every number from 101 to 255 is "100 ms".
std::string TimerCounterPainter::Resolution(int timer)
{
    if (timer < 0 || timer > 255)
        return {};
    if (timer <= 100) {
        const int r = timer % 32;
        if (r == 0)
            return "1 ms";
        if (r <= 4)
            return "10 ms";
    }
    return "100 ms";
}

void TimerCounterPainter::DrawTimerBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    LadderCanvas& c = ctx.Canvas;
    const Operands ops = CutOperands(ctx.Line(line));
    ctx.Label(x + 75, y, TextAlignment::Centre, Label(ctx, ops.Operand, true));
    ctx.Label(x + 42, y + 45, TextAlignment::Right, ops.Preset);
    BoxPainter::DrawEnabledBox(ctx, x, y, line, y + 15, y + 60);
    c.Line(x + 45, y + 50, x + 48, y + 50);
    c.Text(x + 97, y + 20, TextAlignment::Right, code == 206 ? "TON" : code == 207 ? "TONR" : "TOF");
    c.Text(x + 52, y + 20, TextAlignment::Left, "IN");
    c.Text(x + 52, y + 45, TextAlignment::Left, "PT");
    // The resolution keeps a blank's width from "PT" ("PT 100 ms"); where the box has no room
    // for both in the usual font it takes the smaller one.
    const std::string resolution = Resolution(ops.Number);
    // The room runs from the pin text's start at x+52, past "PT ", to the right-aligned edge at
    // x+100.
    const int room = 100 - 52 - c.Measure("PT ").Width;
    if (c.Measure(resolution).Width <= room)
        c.Text(x + 100, y + 45, TextAlignment::Right, resolution);
    else
        c.SmallText(x + 100, y + 47, TextAlignment::Right, resolution);
}

void TimerCounterPainter::DrawCounterBox(LadderPaintContext& ctx, int, int, int line, int code)
{
    LadderCanvas& c = ctx.Canvas;
    const LadderLayoutValues& v = ctx.Values;
    // Its own place, or the last box's where the layout kept no place for it.
    LadderLayoutValues::CounterPlace place { line, v.BoxColumn, v.BoxInputRows };
    for (const LadderLayoutValues::CounterPlace& p : v.Counters)
        if (p.Line == line)
            place = p;
    const int column = place.Column;
    const std::array<int, 3>& rows = place.InputRows;
    const int x = RailX + CellSize * column;
    const int top = v.NetworkTopY;
    const int y1 = top + CellSize * rows[0];
    const int y2 = top + CellSize * rows[1];
    const int y3 = top + CellSize * rows[2];
    // Code 402 has a third input row, so yLast follows rows[2] instead of rows[1], and the box's
    // bottom and the PV pin follow yLast.
    const bool upDown = code == 402;
    const int yLast = upDown ? y3 : y2;

    const Operands ops = CutOperands(ctx.Line(line));
    // The box stands from the row of its first input, where its first pin is named.
    ctx.Label(x + 75, y1, TextAlignment::Centre, Label(ctx, ops.Operand, false));
    ctx.Label(x + 42, yLast + 35, TextAlignment::Right, ops.Preset);
    // The first row's wire starts left of the box's column, and the next line crosses the box
    // column's cell whatever the grid holds there. The other rows start in the box's column
    // itself, so an element in that cell stops them.
    InputWire(ctx, column - 1, rows[0], y1 + HalfCell);
    c.Line(x, y1 + HalfCell, x + CellSize, y1 + HalfCell);
    InputWire(ctx, column, rows[1], y2 + HalfCell);
    if (upDown)
        InputWire(ctx, column, rows[2], y3 + HalfCell);
    c.Box(x + 48, y1 + 15, x + 102, yLast + CellSize);
    for (int p = 0; p < (upDown ? 3 : 2); ++p)
        ctx.Input(x + 48, top + CellSize * rows[static_cast<std::size_t>(p)] + HalfCell, line, p + 1);
    c.Text(x + 98, y1 + 20, TextAlignment::Right, code == 400 ? "CTU" : code == 401 ? "CTD" : "CTUD");
    c.Text(x + 52, y1 + 20, TextAlignment::Left, code == 401 ? "CD" : "CU");
    c.Text(x + 52, y2 + 20, TextAlignment::Left, code == 400 ? "R" : code == 401 ? "LD" : "CD");
    if (upDown)
        c.Text(x + 52, y3 + 20, TextAlignment::Left, "R");
    c.Text(x + 52, yLast + 35, TextAlignment::Left, "PV");
}

void TimerCounterPainter::DrawBistableBox(LadderPaintContext& ctx, int, int y, int line, int code)
{
    LadderCanvas& c = ctx.Canvas;
    const LadderLayoutValues& v = ctx.Values;
    // The set row is the y passed in, but the column and reset row come from the layout's shared
    // BoxColumn and BoxInputRows; x is not used.
    const int column = v.BoxColumn;
    const int x = RailX + CellSize * column;
    const int yReset = v.NetworkTopY + CellSize * v.BoxInputRows[1];
    const bool sr = code == 500;

    const std::string operand
        = LadderText::FirstOperand(ctx.Line(line + LadderClassifier::BistableBitLine(code)), " ,\t");
    std::string label = operand;
    if (ctx.ProgramStatus)
        label = (ctx.Live().BistableState(operand) == 1 ? "1=" : "0=") + operand;
    ctx.Label(x + 75, y, TextAlignment::Centre, label);
    InputWire(ctx, column - 1, v.BoxInputRows[0], y + HalfCell);
    c.Line(x, y + HalfCell, x + CellSize, y + HalfCell);
    InputWire(ctx, column, v.BoxInputRows[1], yReset + HalfCell);
    c.Box(x + 48, y + 15, x + 102, yReset + 40);
    ctx.Input(x + 48, y + HalfCell, line, 1);
    ctx.Input(x + 48, yReset + HalfCell, line, 2);
    ctx.Source(x + 101, y + HalfCell, line);
    c.Text(x + 75, y + 40, TextAlignment::Centre, sr ? "SR" : "RS");
    c.Text(x + 52, y + 20, TextAlignment::Left, sr ? "S1" : "S");
    c.Text(x + 52, yReset + 20, TextAlignment::Left, sr ? "R" : "R1");
}

} // namespace quarel::ladder
