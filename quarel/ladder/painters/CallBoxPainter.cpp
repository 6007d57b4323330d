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
        c.Line(x, y + 25, x + 48, y + 25);
        c.Box(x + 48, y + 15, x + 102, y + 45);
        ctx.Input(x + 48, y + 25, line, 0);
        // Its enable passes to its right edge, where AENO reads it.
        ctx.Pass(x + 48, x + 101, y + 25, line);
        return;
    }
    LadderLayoutValues& v = ctx.Values;
    const LadderLayoutValues::CallPlace place = v.CallOf(line);
    const int x0 = 50 * place.Column + 10;
    // The box stands from the row of its enable down past its data pins, which stand below the
    // row of its cell.
    const int t = v.NetworkTopY + 50 * place.TopRow;
    const int k = std::clamp(place.PowerPins, 0,
        std::min(static_cast<int>(call.Inputs.size()), LadderLayoutValues::StackDepth - 1));
    const std::vector<LadderCall::Parameter> dataPins = call.DataPins(k);
    const int pins = static_cast<int>(dataPins.size());
    c.Text(x0 + 75, t, TextAlignment::Centre, call.Name);
    const int bottom = y + 15 * pins + 45;
    c.Box(x0 + 48, t + 15, x0 + 102, bottom);
    // The next heading stands a row below the box: it moves down by as much as the box reaches
    // below the top of the lowest row its cell, its fillers or anything under them take.
    int lowest = (y - v.NetworkTopY) / 50;
    for (int i = 0; i < LadderGrid::Size; ++i)
        for (int j = lowest + 1; j < LadderGrid::Size; ++j)
            if (ctx.Grid.Get(i, j).Code != 0)
                lowest = j;
    v.CallExtraHeight = std::max(v.CallExtraHeight, bottom - (v.NetworkTopY + 50 * lowest));

    for (int j = 0; j <= k; ++j) {
        const int d = k - j;
        const int r = v.NetworkTopY + 50 * place.RungRows[static_cast<std::size_t>(d)];
        const int cx = place.RungColumns[static_cast<std::size_t>(d)];
        c.Line(50 * cx + 10, r + 25, x0 + 48, r + 25);
        ctx.Input(x0 + 48, r + 25, line, j);
        if (j == 0)
            ctx.Pass(x0 + 48, x0 + 101, r + 25, line);
        c.Text(x0 + 50, r + 20, TextAlignment::Left,
            j == 0 ? std::string("EN") : CutName(call.Inputs[static_cast<std::size_t>(j - 1)].Name));
    }
    const LiveOperands live = ctx.Live();
    for (int n = 0; n < pins; ++n) {
        const LadderCall::Parameter& p = dataPins[static_cast<std::size_t>(n)];
        const int yy = y + 40 + 15 * n;
        // A constant, or an operand that names nothing readable, has no live value: it stands
        // alone, as a box shows it.
        const std::string value = ctx.ProgramStatus ? live.FormatParamValue(p.Actual, p.Type) : std::string();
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
