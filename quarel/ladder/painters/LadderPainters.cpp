/*
 * Sends each grid cell to the painter for its ladder code, and draws a whole rung: its wires, then
 * every occupied cell, then the left rail. The painters draw through RailCanvas, which passes
 * every call on to the real canvas while noting the stretches of rail drawn and the rows whose
 * horizontal lines start at the rail. After the cells, DrawRung fills the gaps in the rail between
 * the first and the last of those rows.
 */
#include "quarel/ladder/painters/LadderPainters.h"

#include "quarel/ladder/painters/BoxPainter.h"
#include "quarel/ladder/painters/CallBoxPainter.h"
#include "quarel/ladder/painters/ContactPainter.h"
#include "quarel/ladder/painters/TimerCounterPainter.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <algorithm>
#include <array>

namespace quarel::ladder {

namespace {

// The boxes with one input and one output, and those with two inputs.
constexpr std::array<CodeRange, 12> UnaryBoxes { { { 230, 233 }, { 237, 239 }, { 252, 253 }, { 260, 263 },
    { 282, 283 }, { 314, 319 }, { 322, 326 }, { 330, 336 }, { 342, 343 }, { 346, 346 }, { 361, 361 },
    { 374, 375 } } };
constexpr std::array<CodeRange, 11> BinaryBoxes { { { 234, 236 }, { 243, 251 }, { 254, 255 }, { 264, 269 },
    { 284, 299 }, { 310, 313 }, { 320, 321 }, { 327, 328 }, { 339, 341 }, { 344, 345 }, { 373, 373 } } };
// NEXT, JMP; SCRT to WDR; RETI, ENI, DISI: drawn as coils. LBL and LSCR: a small box.
constexpr CodeRange ControlCoilsBeforeLabel { 351, 352 };
constexpr CodeRange ControlCoilsAfterLabel { 355, 360 };
constexpr CodeRange InterruptCoils { codes::Reti, codes::Disi };
constexpr CodeRange LabelBoxes { 353, 354 };
// FND=, FND<>, FND<, FND>.
constexpr CodeRange TableFinds { 256, 259 };

} // namespace

// The tests run in order and the first that holds picks the painter; a code that none holds draws
// nothing. NOT goes with the compare contacts.
void LadderPainters::Draw(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    if (InAny(code, { codes::LdContacts, codes::AContacts, codes::OContacts, codes::Edges }))
        ContactPainter::DrawContact(ctx, x, y, line, code);
    else if (InAny(
                 code, { codes::LdCompares, codes::ACompares, codes::OCompares, { codes::Not, codes::Not } }))
        ContactPainter::DrawCompareContact(ctx, x, y, line, code);
    else if (InAny(code, { codes::Coils, ControlCoilsBeforeLabel, ControlCoilsAfterLabel, InterruptCoils }))
        ContactPainter::DrawCoil(ctx, x, y, line, code);
    else if (LabelBoxes.Holds(code))
        ContactPainter::DrawLabelBox(ctx, x, y, line, code);
    else if (codes::Timers.Holds(code))
        TimerCounterPainter::DrawTimerBox(ctx, x, y, line, code);
    else if (InAny(code, UnaryBoxes))
        BoxPainter::DrawUnaryBox(ctx, x, y, line, code);
    else if (InAny(code, BinaryBoxes))
        BoxPainter::DrawBinaryBox(ctx, x, y, line, code);
    else if (InAny(code, codes::InPlaceOperations))
        BoxPainter::DrawIncDecBox(ctx, x, y, line, code);
    else if (TableFinds.Holds(code))
        BoxPainter::DrawTableFindBox(ctx, x, y, line, code);
    else if (codes::Shifts.Holds(code))
        BoxPainter::DrawShiftBox(ctx, x, y, line, code);
    else if (code == codes::Shrb || code == codes::Sscpy || code == codes::For)
        BoxPainter::DrawThreeInputBox(ctx, x, y, line, code);
    else if (code == codes::Call)
        CallBoxPainter::DrawCallBox(ctx, x, y, line, code);
    else if (codes::Counters.Holds(code))
        TimerCounterPainter::DrawCounterBox(ctx, x, y, line, code);
    else if (codes::Bistables.Holds(code))
        TimerCounterPainter::DrawBistableBox(ctx, x, y, line, code);
}

namespace {

// Hands every call on, noting the stretches of the rail drawn and the rows that meet it.
class RailCanvas : public LadderCanvas {
public:
    // `top` is the y of row 0, so that a y can be turned back into a row.
    RailCanvas(LadderCanvas& target, int top)
        : target_(target)
        , top_(top)
    {
    }

    // Stretches of x = RailX drawn, top included and bottom left out.
    std::vector<std::pair<int, int>> Drawn;
    // The first and the last row with a line that meets the rail; first > last when none does.
    int FirstRow = LadderGrid::Size;
    int LastRow = -1;

    // The line is drawn as asked and then noted. A line straight along the rail adds the stretch
    // of pixels it covers, and a horizontal line whose left end is on the rail marks its row.
    void Line(int x1, int y1, int x2, int y2) override
    {
        target_.Line(x1, y1, x2, y2);
        // A line drawn upwards from 10 to 4 covers 10 down to 5, so it is noted as [5, 11). A line
        // of one point on the rail covers nothing and is not noted.
        if (x1 == RailX && x2 == RailX) {
            // The pixels from the first point on, the end point left out.
            if (y2 > y1)
                Drawn.emplace_back(y1, y2);
            else if (y2 < y1)
                Drawn.emplace_back(y2 + 1, y1 + 1);
        } else if (y1 == y2 && std::min(x1, x2) == RailX) {
            // For y = top + 2 * CellSize + HalfCell, this gives row 2 whenever HalfCell is less
            // than CellSize.
            const int row = (y1 - top_) / CellSize;
            FirstRow = std::min(FirstRow, row);
            LastRow = std::max(LastRow, row);
        }
    }
    // Every other call goes to the target unchanged; only Line is watched.
    void Box(int left, int top, int right, int bottom) override { target_.Box(left, top, right, bottom); }
    void Text(int x, int y, TextAlignment alignment, std::string_view text, platform::Colour colour) override
    {
        target_.Text(x, y, alignment, text, colour);
    }
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override
    {
        target_.Arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    }
    void PowerFlowSquare(int left, int top, int right, int bottom) override
    {
        target_.PowerFlowSquare(left, top, right, bottom);
    }
    void Terminal(const LadderTerminal& terminal) override { target_.Terminal(terminal); }
    void Label(int x, int y, TextAlignment alignment, std::string_view text) override
    {
        target_.Label(x, y, alignment, text);
    }
    void SmallLabel(int x, int y, TextAlignment alignment, std::string_view text) override
    {
        target_.SmallLabel(x, y, alignment, text);
    }
    void ElementLabel(int x, int y, TextAlignment alignment, std::string_view text, bool small) override
    {
        target_.ElementLabel(x, y, alignment, text, small);
    }
    void SmallText(int x, int y, TextAlignment alignment, std::string_view text) override
    {
        target_.SmallText(x, y, alignment, text);
    }
    LadderTextSize Measure(std::string_view text) const override { return target_.Measure(text); }
    LadderTextSize MeasureSmall(std::string_view text) const override { return target_.MeasureSmall(text); }

private:
    LadderCanvas& target_;
    int top_;
};

} // namespace

// The painters draw through a copy of the context whose canvas is the RailCanvas, so every line
// they put on the rail is noted. The element terminals and the filling of the rail go straight to
// the real canvas.
int LadderPainters::DrawRung(LadderPaintContext& ctx, const std::vector<LadderWire>& wires)
{
    const int top = ctx.Values.NetworkTopY;
    RailCanvas rail(ctx.Canvas, top);
    LadderPaintContext drawing { rail, ctx.Plc, ctx.ProgramStatus, ctx.Grid, ctx.Values, ctx.Locals };
    for (const LadderWire& w : wires) {
        // Wire ends sit on column lines and row middles. A horizontal wire joins column lines From
        // and To at the middle of row At. A vertical wire runs along column line At from the
        // middle of row From to the middle of row To.
        int x1 = RailX + CellSize * w.From;
        int x2 = RailX + CellSize * w.To;
        int y1 = top + CellSize * w.At + HalfCell;
        int y2 = y1;
        if (w.Vertical) {
            x1 = x2 = RailX + CellSize * w.At;
            y1 = top + CellSize * w.From + HalfCell;
            y2 = top + CellSize * w.To + HalfCell;
        }
        rail.Line(x1, y1, x2, y2);
        // A line leaves out its end point; the wire takes it, so that it meets what it joins
        // without a gap.
        if (x1 != x2 || y1 != y2)
            rail.Line(x2, y2, x2 - (x2 > x1) + (x2 < x1), y2 - (y2 > y1) + (y2 < y1));
    }
    int lowest = 0;
    // Cells are visited column by column, then row by row. Any non-zero code is marked as an
    // element and handed to Draw, but only positive codes count toward the lowest row.
    for (int i = 0; i < LadderGrid::Size; ++i) {
        for (int j = 0; j < LadderGrid::Size; ++j) {
            const LadderCell cell = ctx.Grid.Get(i, j);
            if (cell.Code == 0)
                continue;
            ctx.Canvas.Terminal({ LadderTerminal::Kind::Element, RailX + CellSize * i, top + CellSize * j, 0,
                cell.Line, 0, false });
            Draw(drawing, RailX + CellSize * i, top + CellSize * j, cell.Line, cell.Code);
            if (cell.Code > 0)
                lowest = std::max(lowest, j);
        }
    }
    // The rail runs unbroken beside every row between the first and the last that meet it, also
    // beside rows that start further in.
    if (rail.FirstRow <= rail.LastRow) {
        std::sort(rail.Drawn.begin(), rail.Drawn.end());
        int y = top + CellSize * rail.FirstRow;
        const int end = top + CellSize * (rail.LastRow + 1);
        for (const auto& [from, to] : rail.Drawn) {
            if (from > y)
                ctx.Canvas.Line(RailX, y, RailX, std::min(from, end));
            y = std::max(y, to);
            if (y >= end)
                break;
        }
        if (y < end)
            ctx.Canvas.Line(RailX, y, RailX, end);
    }
    // This is 0 when no cell has a positive code.
    return lowest;
}

} // namespace quarel::ladder
