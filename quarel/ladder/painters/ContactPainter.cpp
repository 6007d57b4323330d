#include "quarel/ladder/painters/ContactPainter.h"

#include "quarel/engine/instructions/CompareForm.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <cstdint>
#include <string>
#include <string_view>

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
    if (IsNegatedContact(code))
        return IsImmediateContact(code) ? "/I" : "/";
    return IsImmediateContact(code) ? "I" : " ";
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

// What ends a bit operand: the comma before a count, a blank or TAB before a comment.
constexpr std::string_view OperandEnds = " \t,/";

// Position within the 24 compares of the LD, A or O group: 6 x size + relation.
int InGroup(int code)
{
    if (code >= codes::OCompares.First)
        return code - codes::OCompares.First;
    if (code >= codes::ACompares.First)
        return code - codes::ACompares.First;
    return code - codes::LdCompares.First;
}

} // namespace

void ContactPainter::DrawRail(LadderPaintContext& ctx, int x, int y)
{
    if (x == RailX)
        ctx.Canvas.Line(x, y, x, y + CellSize);
}

void ContactPainter::DrawPlates(LadderPaintContext& ctx, int x, int y, int left, int right)
{
    const int lead = y + HalfCell;
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, lead, left, lead);
    ctx.Canvas.Line(right, lead, x + CellSize, lead);
    ctx.Canvas.Line(left, y + 18, left, y + 32);
    ctx.Canvas.Line(right, y + 18, right, y + 32);
}

void ContactPainter::DrawContact(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    const bool edge = code == 11 || code == 12;
    std::string label;
    if (!edge) {
        // The whole operand: its state is read from it, and "V10000." would name another bit.
        const std::string operand = LadderText::FirstOperand(text, OperandEnds);
        label = operand;
        if (ctx.ProgramStatus) {
            const int v = ctx.Live().ReadLiveBit(operand);
            // No operand where the PLC reads one (the field starts blank): no bit, no state.
            if (!operand.empty())
                label = (v == 1 ? "1=" : "0=") + operand;
            if ((v == 1) != IsNegatedContact(code) && ctx.Plc.PlcRunFlag == 1)
                ctx.Canvas.PowerFlowSquare(x + 21, y + 21, x + 30, y + 30);
        }
        ctx.Label(x + HalfCell, y, TextAlignment::Centre, label);
    }
    const int left = x + 18;
    const int right = x + 32;
    const int lead = y + HalfCell;
    DrawPlates(ctx, x, y, left, right);
    ctx.Canvas.Text(x + 26, y + 20, TextAlignment::Centre, ContactSymbol(code));
    if (edge) {
        ctx.Input(left, lead, line, 0);
        ctx.Source(right, lead, line);
    } else {
        ctx.Contact(left, right, lead, line, IsNegatedContact(code));
    }
}

void ContactPainter::DrawCompareContact(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    const bool isNot = code == 10;
    if (!isNot) {
        // Both operands whole: a number cut short would read as another number.
        std::string op1;
        std::string op2;
        const int fieldEnd = LadderText::FindAny(text, 7, "\t");
        const int comma = LadderText::FindAny(text, 8, ",\t");
        if (comma < fieldEnd) {
            op1 = LadderText::Span(text, 7, comma);
            // The second operand starts two columns after the comma, where the PLC reads it.
            op2 = LadderText::Span(text, comma + 2, fieldEnd);
            while (!op2.empty() && op2.back() == ' ')
                op2.pop_back();
        }
        std::string label1 = op1;
        std::string label2 = op2;
        if (ctx.ProgramStatus) {
            const bool realCompare = InGroup(code) >= 18;
            const std::string* ops[2] = { &op1, &op2 };
            std::string* labels[2] = { &label1, &label2 };
            const LiveOperands live = ctx.Live();
            for (int i = 0; i < 2; ++i) {
                const LiveOperands::Value value = live.ReadValue(*ops[i]);
                if (value.Kind == LiveOperands::Width::None)
                    continue;
                const bool real = realCompare && value.Kind == LiveOperands::Width::Dword
                    && !LadderText::HasForm(*ops[i], "HC");
                const std::string shown = real
                    ? LiveOperands::RealText(static_cast<std::uint32_t>(value.Number))
                    : std::to_string(value.Number);
                *labels[i] = shown + "=" + *ops[i];
            }
            // The mark says what the PLC compares, on the values it reads.
            if (ctx.ShowsPowerFlow() && engine::CompareHoldsNow(ctx.Plc, text, ctx.Locals).value_or(false))
                ctx.Canvas.PowerFlowSquare(x + 17, y + 21, x + 34, y + 30);
        }
        ctx.Label(x + HalfCell, y, TextAlignment::Centre, label1);
        ctx.Label(x + 23, y + 35, TextAlignment::Centre, label2);
    }
    // The plates stand far enough apart for "NOT" and a relation with its size ("<>R") to stand
    // between them a pixel clear of each.
    const int left = x + 12;
    const int right = x + 38;
    const int lead = y + HalfCell;
    DrawPlates(ctx, x, y, left, right);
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
    ctx.Canvas.Text(x + HalfCell, y + 20, TextAlignment::Centre, symbol);
}

void ContactPainter::DrawCoil(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const LineView text = ctx.Line(line);
    const std::string operand = LadderText::FirstOperand(text, OperandEnds);
    // The count of S and R, whole, from the second column after the comma.
    std::string count;
    const int comma = LadderText::FindAny(text, 7, ",\t");
    if (text[comma] == ',')
        count = LadderText::Span(text, comma + 2, LadderText::FindAny(text, comma + 2, OperandEnds));
    std::string label = operand;
    if (ctx.ProgramStatus) {
        const int v = ctx.Live().ReadLiveBit(operand);
        if (!operand.empty())
            label = (v == 1 ? "1=" : "0=") + operand;
        if (v == 1 && ctx.Plc.PlcRunFlag == 1)
            ctx.Canvas.PowerFlowSquare(x + 20, y + 21, x + 29, y + 30);
    }
    const bool isCoil = codes::Coils.Holds(code);
    if (isCoil)
        ctx.Label(x + HalfCell, y, TextAlignment::Centre, label);
    // A jump names its label where a coil names its bit: two jumps to different labels would
    // draw alike. A label number has no live value.
    if (code == codes::Jmp)
        ctx.Label(x + HalfCell, y, TextAlignment::Centre, operand);
    // A flow coil's word ("NEXT", "STOP") is wider than an output coil's letters: its arcs stand
    // further apart, so that the word stands inside them.
    const int spread = isCoil ? 0 : 7;
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, y + HalfCell, x + 12 - spread, y + HalfCell);
    if (TakesPowerFlow(code))
        ctx.Input(x + 12 - spread, y + HalfCell, line, 0);
    ctx.Canvas.Arc(
        x + 11 - spread, y + 18, x + 30 - spread, y + 32, x + 15 - spread, y + 18, x + 15 - spread, y + 32);
    ctx.Canvas.Arc(
        x + 20 + spread, y + 18, x + 39 + spread, y + 32, x + 34 + spread, y + 32, x + 34 + spread, y + 18);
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
    ctx.Canvas.Text(x + HalfCell, y, TextAlignment::Centre, operand);
    DrawRail(ctx, x, y);
    ctx.Canvas.Line(x, y + HalfCell, x + 18, y + HalfCell);
    ctx.Canvas.Box(x + 5, y + 15, x + 45, y + 45);
    ctx.Canvas.Text(x + HalfCell, y + 20, TextAlignment::Centre, code == 353 ? "LBL" : "SCR");
}

} // namespace quarel::ladder
