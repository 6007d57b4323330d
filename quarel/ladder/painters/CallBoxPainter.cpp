#include "quarel/ladder/painters/CallBoxPainter.h"

#include "quarel/ladder/text/LadderCall.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>

namespace quarel::ladder {

std::string CallBoxPainter::CutName(const std::string& name)
{
    return name.size() > 6 ? name.substr(0, 6) + "~" : name;
}

void CallBoxPainter::DrawCallBox(LadderPaintContext& ctx, int x, int y, int line, int)
{
    LadderCanvas& c = ctx.Canvas;
    const LadderCall call = LadderCall::Read(ctx.Program(), line);
    if (call.Plain) {
        c.Text(x + 75, y, TextAlignment::Centre, LadderText::Cut(ctx.Line(line), 7, 19));
        c.Line(x, y + HalfCell, x + 48, y + HalfCell);
        c.Box(x + 48, y + 15, x + 102, y + 45);
        ctx.Input(x + 48, y + HalfCell, line, 0);
        // Its enable passes to its right edge, where AENO reads it.
        ctx.Pass(x + 48, x + 101, y + HalfCell, line);
        return;
    }
    LadderLayoutValues& v = ctx.Values;
    const LadderLayoutValues::CallPlace place = v.CallOf(line);
    const int x0 = RailX + CellSize * place.Column;
    // The box stands from the row of its enable down past its data pins, which stand below the
    // row of its cell.
    const int t = v.NetworkTopY + CellSize * place.TopRow;
    const int k = std::clamp(place.PowerPins, 0,
        std::min(static_cast<int>(call.Inputs.size()), LadderLayoutValues::StackDepth - 1));
    const std::vector<LadderCall::Parameter> dataPins = call.DataPins(k);
    const int pins = static_cast<int>(dataPins.size());
    c.Text(x0 + 75, t, TextAlignment::Centre, call.Name);
    const int bottom = y + LadderCallBox::Bottom(pins);
    c.Box(x0 + 48, t + 15, x0 + 102, bottom);
    // The next heading stands a row below the box: it moves down by as much as the box reaches
    // below the top of the lowest row its cell, its fillers or anything under them take.
    int lowest = (y - v.NetworkTopY) / CellSize;
    for (int i = 0; i < LadderGrid::Size; ++i)
        for (int j = lowest + 1; j < LadderGrid::Size; ++j)
            if (ctx.Grid.Get(i, j).Code != 0)
                lowest = j;
    v.CallExtraHeight = std::max(v.CallExtraHeight, bottom - (v.NetworkTopY + CellSize * lowest));

    for (int j = 0; j <= k; ++j) {
        const int d = k - j;
        const int r = v.NetworkTopY + CellSize * place.RungRows[static_cast<std::size_t>(d)];
        const int cx = place.RungColumns[static_cast<std::size_t>(d)];
        c.Line(RailX + CellSize * cx, r + HalfCell, x0 + 48, r + HalfCell);
        ctx.Input(x0 + 48, r + HalfCell, line, j);
        if (j == 0)
            ctx.Pass(x0 + 48, x0 + 101, r + HalfCell, line);
        c.Text(x0 + 50, r + 20, TextAlignment::Left,
            j == 0 ? std::string("EN") : CutName(call.Inputs[static_cast<std::size_t>(j - 1)].Name));
    }
    const LiveOperands live = ctx.Live();
    const int inputPins = static_cast<int>(call.Inputs.size()) - k;
    for (int n = 0; n < pins; ++n) {
        const LadderCall::Parameter& p = dataPins[static_cast<std::size_t>(n)];
        const int yy = y + LadderCallBox::FirstPin + LadderCallBox::PinPitch * n;
        // A constant, or an operand that names nothing readable or that the call does not take,
        // has no live value: it stands alone, as a box shows it.
        using Direction = engine::ParameterDirection;
        const Direction direction = p.Output ? Direction::Out
            : n < inputPins                  ? Direction::In
                                             : Direction::InOut;
        const std::string value
            = ctx.ProgramStatus ? live.FormatParamValue(p.Actual, p.Type, direction) : std::string();
        const std::string label = value.empty() ? p.Actual : value + "=" + p.Actual;
        if (p.Output) {
            c.Line(x0 + 102, yy, x0 + 106, yy);
            c.Text(x0 + 100, yy - 5, TextAlignment::Right, CutName(p.Name));
            ctx.Label(x0 + 108, yy - 5, TextAlignment::Left, label);
        } else {
            c.Line(x0 + 44, yy, x0 + 48, yy);
            c.Text(x0 + 50, yy - 5, TextAlignment::Left, CutName(p.Name));
            ctx.Label(x0 + 44, yy - 5, TextAlignment::Right, label);
        }
    }
}

} // namespace quarel::ladder
