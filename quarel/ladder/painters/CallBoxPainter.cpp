#include "quarel/ladder/painters/CallBoxPainter.h"

#include "quarel/ladder/LadderText.h"

namespace quarel::ladder {

using engine::ProgramText;

namespace {

// The line index of the subroutine heading with this name, or -1.
int FindSubroutine(const ProgramText& program, const std::string& name)
{
    for (int h = 0; h < ProgramText::RowCount; ++h) {
        const LineView line = program.RawRow(h);
        if (line.StartsWith("***"))
            return -1;
        if (!line.StartsWith("SUBR"))
            continue;
        const int colon = LadderText::FindAny(line, 17, ":");
        const std::string first = LadderText::Span(line, 17, colon);
        std::string second;
        if (line[colon] == ':')
            second = LadderText::Span(line, colon + 1, LadderText::FindAny(line, colon + 1, "\t"));
        if (first == name || second == name)
            return h;
    }
    return -1;
}

} // namespace

int CallBoxPainter::TypeCode(std::string_view t)
{
    static constexpr std::string_view Types[8] = { "BO", "BY", "WO", "IN", "DW", "DI", "RE", "ST" };
    for (int i = 0; i < 8; ++i)
        if (t == Types[i])
            return i + 1;
    return 0;
}

std::string CallBoxPainter::CutName(const std::string& name)
{
    return name.size() > 6 ? name.substr(0, 6) + "~" : name;
}

CallBoxPainter::Call CallBoxPainter::ReadCall(const ProgramText& program, int lineIndex)
{
    Call call;
    const LineView line = program.RawRow(lineIndex);
    const int stop = LadderText::FindAny(line, 7, " ,");
    if (line[stop] != ',')
        return call;
    call.Plain = false;
    call.Name = LadderText::Span(line, 7, LadderText::FindAny(line, 7, ": ,"));

    // The actual operands: after each comma one separator character, then up to the next comma.
    std::vector<std::string> actuals;
    for (int pos = LadderText::FindAny(line, 7, ","); line[pos] == ',';) {
        int start = pos + 1;
        if (line[start] != '\0')
            ++start;
        pos = LadderText::FindAny(line, start, ",");
        actuals.push_back(LadderText::Span(line, start, pos));
    }

    std::vector<Parameter> inputs;
    std::vector<Parameter> inOuts;
    std::vector<Parameter> outputs;
    std::size_t nextActual = 0;
    const int heading = FindSubroutine(program, call.Name);
    for (int h = heading; h >= 0 && h < ProgramText::RowCount;) {
        const LineView l = program.RawRow(h);
        if (l.StartsWith("***"))
            break;
        std::vector<Parameter>* list = l.StartsWith("VAR_INP") ? &inputs
            : l.StartsWith("VAR_IN_")                          ? &inOuts
            : l.StartsWith("VAR_OUT")                          ? &outputs
                                                               : nullptr;
        if (list) {
            std::vector<Parameter> block;
            for (++h; h < ProgramText::RowCount; ++h) {
                const LineView d = program.RawRow(h);
                if (d.StartsWith("END_VAR") || d.StartsWith("***"))
                    break;
                if (static_cast<int>(list->size() + block.size()) >= MaxParameters)
                    continue;
                Parameter p;
                const int colon = LadderText::FindAny(d, 0, ":");
                p.Name = LadderText::Span(d, 0, colon);
                if (d[colon] == ':')
                    p.Type = TypeCode(LadderText::Cut(d, colon + 1, 2));
                p.Output = list == &outputs;
                block.push_back(p);
            }
            for (Parameter& p : block) {
                if (nextActual < actuals.size())
                    p.Actual = actuals[nextActual++];
                list->push_back(p);
            }
            if (h >= ProgramText::RowCount || program.RawRow(h).StartsWith("***"))
                break;
        }
        ++h;
        if (program.RawRow(h).StartsWith("BEGIN"))
            break;
    }

    std::size_t k = 0;
    while (k < inputs.size() && inputs[k].Type == 1)
        ++k;
    call.LeadingBools = static_cast<int>(k);
    call.PowerPins.assign(inputs.begin(), inputs.begin() + static_cast<std::ptrdiff_t>(k));
    call.DataPins.assign(inputs.begin() + static_cast<std::ptrdiff_t>(k), inputs.end());
    call.DataPins.insert(call.DataPins.end(), inOuts.begin(), inOuts.end());
    call.DataPins.insert(call.DataPins.end(), outputs.begin(), outputs.end());
    return call;
}

void CallBoxPainter::DrawCallBox(LadderPaintContext& ctx, int x, int y, int line, int)
{
    LadderCanvas& c = ctx.Canvas;
    const Call call = ReadCall(ctx.Program(), line);
    if (call.Plain) {
        c.Text(x + 75, y, TextAlignment::Centre, LadderText::Cut(ctx.Line(line), 7, 19));
        c.Line(x, y + 25, x + 48, y + 25);
        c.Box(x + 48, y + 15, x + 102, y + 45);
        ctx.Input(x + 48, y + 25, line, 0);
        return;
    }
    LadderLayoutValues& v = ctx.Values;
    const int x0 = 50 * v.BoxColumn + 10;
    const int t = v.NetworkTopY;
    const int pins = static_cast<int>(call.DataPins.size());
    c.Text(x0 + 75, t, TextAlignment::Centre, call.Name);
    c.Box(x0 + 48, t + 15, x0 + 102, y + 15 * pins + 45);
    v.CallExtraHeight = 15 * pins + 45;

    const int k = call.LeadingBools;
    for (int j = 0; j <= k; ++j) {
        const int d = k - j;
        const int r = t + 50 * v.CallRungRows[d];
        const int cx = v.CallRungColumns[d];
        c.Line(50 * cx + 10, r + 25, x0 + 48, r + 25);
        ctx.Input(x0 + 48, r + 25, line, j);
        c.Text(x0 + 50, r + 20, TextAlignment::Left,
            j == 0 ? std::string("EN") : CutName(call.PowerPins[j - 1].Name));
    }
    const LiveOperands live = ctx.Live();
    for (int n = 0; n < pins; ++n) {
        const Parameter& p = call.DataPins[n];
        const int yy = y + 40 + 15 * n;
        const std::string label
            = ctx.ProgramStatus ? live.FormatParamValue(p.Actual, p.Type) + "=" + p.Actual : p.Actual;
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
