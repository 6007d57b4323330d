#include "quarel/ladder/painters/ContactPainter.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/ladder/LadderCodes.h"
#include "quarel/ladder/LadderText.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace quarel::ladder {

namespace {

const char* ContactSymbol(int code)
{
    switch (code) {
    case 11:
        return "P";
    case 12:
        return "N";
    default:
        break;
    }
    switch ((code - 100) % 30) {
    case 1:
        return "/";
    case 2:
        return "I";
    case 3:
        return "/I";
    default:
        return " ";
    }
}

const char* CoilSymbol(int code)
{
    switch (code) {
    case 200:
        return " ";
    case 201:
        return "I";
    case 202:
        return "S";
    case 203:
        return "SI";
    case 204:
        return "R";
    case 205:
        return "RI";
    case 351:
        return "NEXT";
    case 352:
        return "JMP";
    case 355:
        return "SCRT";
    case 356:
        return "SCRE";
    case 357:
        return "RET";
    case 358:
        return "END";
    case 359:
        return "STOP";
    case 360:
        return "WDR";
    case 370:
        return "RETI";
    case 371:
        return "ENI";
    case 372:
        return "DISI";
    default:
        return "";
    }
}

// atoi: leading blanks, a sign, digits; 0 without a number.
long long ReadInteger(const std::string& text)
{
    return LadderText::ParseByteNumber(text + ".", 0);
}

// strtod on a decimal number: leading blanks, a sign, digits with a fraction and an exponent;
// 0.0 when the text does not begin with a number.
double ReadReal(const std::string& text)
{
    std::size_t pos = text.find_first_not_of(" \t");
    if (pos == std::string::npos)
        return 0.0;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || !((text[pos] >= '0' && text[pos] <= '9') || text[pos] == '.'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + pos, text.data() + text.size(), value);
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

// Position within the 24 compares of the LD, A or O group: 6 x size + relation.
int InGroup(int code)
{
    if (code >= codes::OCompares.First)
        return code - codes::OCompares.First;
    if (code >= codes::ACompares.First)
        return code - codes::ACompares.First;
    return code - codes::LdCompares.First;
}

bool Holds(int relation, double a, double b)
{
    switch (relation) {
    case 0:
        return a == b;
    case 1:
        return a != b;
    case 2:
        return a >= b;
    case 3:
        return a <= b;
    case 4:
        return a > b;
    default:
        return a < b;
    }
}

} // namespace

void ContactPainter::DrawRail(LadderPaintContext& ctx, int x, int y)
{
    if (x == 10)
        ctx.Canvas.Line(x, y, x, y + 50);
}

void ContactPainter::DrawContact(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    const bool edge = code == 11 || code == 12;
    std::string label;
    if (!edge) {
        const std::string operand = LadderText::Cut(text, 7, 7);
        label = operand;
        if (ctx.ProgramStatus) {
            const bool negated = text[1] == 'N' || text[2] == 'N';
            const int v = ctx.Live().ReadLiveBit(operand);
            label = (v == 1 ? "1=" : "0=") + operand;
            if ((v == 1) != negated && ctx.Plc.PlcRunFlag == 1)
                ctx.Canvas.PowerFlowSquare(x + 21, y + 21, x + 30, y + 30);
        }
        ctx.Label(x + 25, y, TextAlignment::Centre, label);
    }
    const int left = x + 18;
    const int right = x + 32;
    const int lead = y + 25;
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, lead, left, lead);
    ctx.Canvas.Line(right, lead, x + 50, lead);
    ctx.Canvas.Line(left, y + 18, left, y + 32);
    ctx.Canvas.Line(right, y + 18, right, y + 32);
    ctx.Canvas.Text(x + 26, y + 20, TextAlignment::Centre, ContactSymbol(code));
    if (edge) {
        ctx.Input(left, lead, line, 0);
        ctx.Source(right, lead, line);
    } else {
        // The second and fourth of each group's contacts are the negated ones.
        ctx.Contact(left, right, lead, line, (code - codes::LdContacts.First) % 30 % 2 == 1);
    }
}

void ContactPainter::DrawCompareContact(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    const bool isNot = code == 10;
    if (!isNot) {
        std::string op1;
        std::string op2;
        const int comma = LadderText::LastOf(text, ',', 8, 14);
        if (comma >= 0) {
            op1 = LadderText::Span(text, 7, comma);
            op2 = LadderText::Cut(text, comma + 2, 7);
        }
        std::string label1 = op1;
        std::string label2 = op2;
        if (ctx.ProgramStatus) {
            const int inGroup = InGroup(code);
            const bool realCompare = inGroup >= 18;
            long long v[2] = { ReadInteger(op1), ReadInteger(op2) };
            double r[2] = { ReadReal(op1), ReadReal(op2) };
            const std::string* ops[2] = { &op1, &op2 };
            std::string* labels[2] = { &label1, &label2 };
            const LiveOperands live = ctx.Live();
            for (int i = 0; i < 2; ++i) {
                const LiveOperands::Value value = live.ReadValue(*ops[i]);
                if (value.Kind == LiveOperands::Width::None)
                    continue;
                v[i] = value.Number;
                if (realCompare && value.Kind == LiveOperands::Width::Dword
                    && !LadderText::HasForm(*ops[i], "HC")) {
                    const auto pattern = static_cast<std::uint32_t>(value.Number);
                    r[i] = engine::BitsToReal(pattern);
                    *labels[i] = LiveOperands::RealText(pattern) + "=" + *ops[i];
                } else {
                    *labels[i] = std::to_string(value.Number) + "=" + *ops[i];
                }
            }
            if (ctx.ShowsPowerFlow()) {
                const int relation = inGroup % 6;
                const bool holds = realCompare
                    ? Holds(relation, r[0], r[1])
                    : Holds(relation, static_cast<double>(v[0]), static_cast<double>(v[1]));
                if (holds)
                    ctx.Canvas.PowerFlowSquare(x + 17, y + 21, x + 34, y + 30);
            }
        }
        ctx.Label(x + 25, y, TextAlignment::Centre, label1);
        ctx.Label(x + 23, y + 35, TextAlignment::Centre, label2);
    }
    const int left = x + 15;
    const int right = x + 35;
    const int lead = y + 25;
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, lead, left, lead);
    ctx.Canvas.Line(right, lead, x + 50, lead);
    ctx.Canvas.Line(left, y + 18, left, y + 32);
    ctx.Canvas.Line(right, y + 18, right, y + 32);
    if (isNot) {
        ctx.Input(left, lead, line, 0);
        ctx.Source(right, lead, line);
    } else {
        ctx.Contact(left, right, lead, line, false);
    }
    std::string symbol = "NOT";
    if (!isNot) {
        static constexpr const char* Relations[6] = { "==", "<>", ">=", "<=", "> ", "< " };
        static constexpr char Sizes[4] = { 'B', 'I', 'D', 'R' };
        const int inGroup = InGroup(code);
        symbol = std::string(Relations[inGroup % 6]) + Sizes[inGroup / 6];
    }
    ctx.Canvas.Text(x + 26, y + 20, TextAlignment::Centre, symbol);
}

void ContactPainter::DrawCoil(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    std::string operand = LadderText::Cut(text, 7, 7);
    std::string count;
    const int comma = LadderText::LastOf(text, ',', 9, 14);
    if (comma >= 0) {
        operand = LadderText::Span(text, 7, comma);
        count = LadderText::Cut(text, comma + 2, 3);
    }
    std::string label = operand;
    if (ctx.ProgramStatus) {
        const int v = ctx.Live().ReadLiveBit(operand);
        label = (v == 1 ? "1=" : "0=") + operand;
        if (v == 1 && ctx.Plc.PlcRunFlag == 1)
            ctx.Canvas.PowerFlowSquare(x + 20, y + 21, x + 29, y + 30);
    }
    const bool isCoil = codes::Coils.Holds(code);
    if (isCoil)
        ctx.Label(x + 25, y, TextAlignment::Centre, label);
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, y + 25, x + 12, y + 25);
    if (TakesPowerFlow(code))
        ctx.Input(x + 12, y + 25, line, 0);
    ctx.Canvas.Arc(x + 11, y + 18, x + 30, y + 32, x + 15, y + 18, x + 15, y + 32);
    ctx.Canvas.Arc(x + 20, y + 18, x + 39, y + 32, x + 34, y + 32, x + 34, y + 18);
    ctx.Canvas.Text(x + 24, y + 20, TextAlignment::Centre, CoilSymbol(code));
    if (codes::SetResetCoils.Holds(code))
        ctx.Canvas.Text(x + 24, y + 35, TextAlignment::Centre, count);
}

void ContactPainter::DrawLabelBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    std::string operand = LadderText::Cut(text, 7, 7);
    const int comma = LadderText::LastOf(text, ',', 11, 16);
    if (comma >= 0)
        operand = LadderText::Span(text, 7, comma);
    ctx.Canvas.Text(x + 25, y, TextAlignment::Centre, operand);
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, y + 25, x + 18, y + 25);
    ctx.Canvas.Box(x + 5, y + 15, x + 45, y + 45);
    ctx.Canvas.Text(x + 25, y + 20, TextAlignment::Centre, code == 353 ? "LBL" : "SCR");
}

} // namespace quarel::ladder
