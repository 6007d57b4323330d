#include "quarel/ladder/painters/LadderPainters.h"

#include "quarel/ladder/LadderCodes.h"
#include "quarel/ladder/painters/BoxPainter.h"
#include "quarel/ladder/painters/CallBoxPainter.h"
#include "quarel/ladder/painters/ContactPainter.h"
#include "quarel/ladder/painters/TimerCounterPainter.h"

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

int LadderPainters::DrawRung(LadderPaintContext& ctx, const std::vector<LadderWire>& wires)
{
    const int top = ctx.Values.NetworkTopY;
    for (const LadderWire& w : wires) {
        if (w.Vertical) {
            const int x = 50 * w.At + 10;
            ctx.Canvas.Line(x, 50 * w.From + 25 + top, x, 50 * w.To + 25 + top);
        } else {
            const int y = 50 * w.At + 25 + top;
            ctx.Canvas.Line(50 * w.From + 10, y, 50 * w.To + 10, y);
        }
    }
    int lowest = 0;
    for (int i = 0; i < LadderGrid::Size; ++i) {
        for (int j = 0; j < LadderGrid::Size; ++j) {
            const LadderCell cell = ctx.Grid.Get(i, j);
            if (cell.Code == 0)
                continue;
            Draw(ctx, 50 * i + 10, 50 * j + top, cell.Line, cell.Code);
            if (cell.Code > 0)
                lowest = std::max(lowest, j);
        }
    }
    return lowest;
}

} // namespace quarel::ladder
