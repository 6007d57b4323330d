#include "quarel/ladder/painters/BoxPainter.h"

#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quarel::ladder {

namespace {

struct BinaryBox {
    int code;
    const char* title;
    const char* pin1;
    const char* pin2;
    const char* output; // nullptr: no output
};

// clang-format off
constexpr BinaryBox BinaryBoxes[] = {
    { 234, "BLKMOV_B", "IN", "N", "OUT" }, { 235, "BLKMOV_W", "IN", "N", "OUT" },
    { 236, "BLKMOV_D", "IN", "N", "OUT" }, { 243, "WAND_B", "IN1", "IN2", "OUT" },
    { 244, "WAND_W", "IN1", "IN2", "OUT" }, { 245, "WAND_DW", "IN1", "IN2", "OUT" },
    { 246, "WOR_B", "IN1", "IN2", "OUT" }, { 247, "WOR_W", "IN1", "IN2", "OUT" },
    { 248, "WOR_DW", "IN1", "IN2", "OUT" }, { 249, "WXOR_B", "IN1", "IN2", "OUT" },
    { 250, "WXOR_W", "IN1", "IN2", "OUT" }, { 251, "WXOR_DW", "IN1", "IN2", "OUT" },
    { 254, "AD_T_TBL", "DATA", "TBL", nullptr }, { 255, "FILL_N", "IN", "N", "OUT" },
    { 264, "XMT", "TBL", "PORT", nullptr }, { 265, "RCV", "TBL", "PORT", nullptr },
    { 266, "NETR", "TBL", "PORT", nullptr }, { 267, "NETW", "TBL", "PORT", nullptr },
    { 268, "GET_ADDR", "ADDR", "PORT", nullptr }, { 269, "SET_ADDR", "ADDR", "PORT", nullptr },
    { 284, "I_S", "IN", "FMT", "OUT" }, { 285, "DI_S", "IN", "FMT", "OUT" }, { 286, "R_S", "IN", "FMT", "OUT" },
    { 287, "S_I", "IN", "INDX", "OUT" }, { 288, "S_DI", "IN", "INDX", "OUT" }, { 289, "S_R", "IN", "INDX", "OUT" },
    { 290, "ADD_I", "IN1", "IN2", "OUT" }, { 291, "ADD_DI", "IN1", "IN2", "OUT" },
    { 292, "SUB_I", "IN1", "IN2", "OUT" }, { 293, "SUB_DI", "IN1", "IN2", "OUT" },
    { 294, "MUL", "IN1", "IN2", "OUT" }, { 295, "MUL_I", "IN1", "IN2", "OUT" },
    { 296, "MUL_DI", "IN1", "IN2", "OUT" }, { 297, "DIV", "IN1", "IN2", "OUT" },
    { 298, "DIV_I", "IN1", "IN2", "OUT" }, { 299, "DIV_DI", "IN1", "IN2", "OUT" },
    { 310, "ADD_R", "IN1", "IN2", "OUT" }, { 311, "SUB_R", "IN1", "IN2", "OUT" },
    { 312, "MUL_R", "IN1", "IN2", "OUT" }, { 313, "DIV_R", "IN1", "IN2", "OUT" },
    { 320, "PID", "TBL", "LOOP", nullptr }, { 321, "HDEF", "HSC", "MODE", nullptr },
    { 327, "STR_FIND", "IN1", "IN2", "OUT" }, { 328, "CHR_FIND", "IN1", "IN2", "OUT" },
    { 339, "ITA", "IN", "FMT", "OUT" }, { 340, "DTA", "IN", "FMT", "OUT" }, { 341, "RTA", "IN", "FMT", "OUT" },
    { 344, "ATH", "IN", "LEN", "OUT" }, { 345, "HTA", "IN", "LEN", "OUT" },
    { 373, "ATCH", "INT", "EVNT", nullptr },
};
// clang-format on

struct UnaryBox {
    int code;
    const char* title;
    const char* input; // nullptr: no input stub or name
    const char* output; // nullptr: no output
};

// clang-format off
constexpr UnaryBox UnaryBoxes[] = {
    { 230, "MOV_B", "IN", "OUT" }, { 231, "MOV_W", "IN", "OUT" }, { 232, "MOV_DW", "IN", "OUT" },
    { 233, "MOV_R", "IN", "OUT" }, { 237, "SWAP", "IN", nullptr }, { 238, "MOV_BIR", "IN", "OUT" },
    { 239, "MOV_BIW", "IN", "OUT" }, { 252, "LIFO", "TBL", "DATA" }, { 253, "FIFO", "TBL", "DATA" },
    { 260, "READ_RTC", "T", nullptr }, { 261, "SET_RTC", "T", nullptr }, { 262, "READ_RTCX", "T", nullptr },
    { 263, "SET_RTCX", "T", nullptr }, { 282, "BGN_ITIME", nullptr, "OUT" }, { 283, "CAL_ITIME", "IN", "OUT" },
    { 314, "SQTR", "IN", "OUT" }, { 315, "SIN", "IN", "OUT" }, { 316, "COS", "IN", "OUT" },
    { 317, "TAN", "IN", "OUT" }, { 318, "LN", "IN", "OUT" }, { 319, "EXP", "IN", "OUT" },
    { 322, "HSC", "N", nullptr }, { 323, "PLS", "Q0.X", nullptr }, { 324, "STR_LEN", "IN", "OUT" },
    { 325, "STR_CPY", "IN", "OUT" }, { 326, "STR_CAT", "IN", "OUT" }, { 330, "B_I", "IN", "OUT" },
    { 331, "I_B", "IN", "OUT" }, { 332, "I_DI", "IN", "OUT" }, { 333, "DI_I", "IN", "OUT" },
    { 334, "DI_R", "IN", "OUT" }, { 335, "ROUND", "IN", "OUT" }, { 336, "TRUNC", "IN", "OUT" },
    { 342, "DECO", "IN", "OUT" }, { 343, "ENCO", "IN", "OUT" }, { 346, "SEG", "IN", "OUT" },
    { 361, "DIAG_LED", "IN", nullptr }, { 374, "DTCH", "EVNT", nullptr }, { 375, "CLR_EVENT", "EVNT", nullptr },
};
// clang-format on

const char* IncDecTitle(int code)
{
    switch (code) {
    case 240:
        return "INV_B";
    case 241:
        return "INV_W";
    case 242:
        return "INV_D";
    case 300:
        return "INC_B";
    case 301:
        return "INC_W";
    case 302:
        return "INC_DW";
    case 303:
        return "DEC_B";
    case 304:
        return "DEC_W";
    case 305:
        return "DEC_DW";
    case 337:
        return "BCD_I";
    default:
        return "I_BCD";
    }
}

constexpr const char* ShiftTitles[12] = { "SHL_B", "SHL_W", "SHL_D", "SHR_B", "SHR_W", "SHR_D", "ROL_B",
    "ROL_W", "ROL_D", "ROR_B", "ROR_W", "ROR_D" };

// -I, -D, DIV, /I, /D, -R and /R: the operations whose operands do not commute.
bool TakesOutputFirst(int code)
{
    return code == 292 || code == 293 || (code >= 297 && code <= 299) || code == 311 || code == 313;
}

// The word a MUL or DIV reads from its double-word OUT: the low one, which stands two bytes on
// (VD2's is VW4); an accumulator read as a word is its low word. Other forms, a pointer's target,
// have no word of their own to name and stay as written.
std::string LowWordOf(const std::string& operand)
{
    for (const std::string_view area : { "SM", "V", "I", "Q", "M", "S", "L" }) {
        const std::string_view text(operand);
        if (!text.starts_with(area) || text.size() <= area.size() || text[area.size()] != 'D')
            continue;
        const std::string_view digits = text.substr(area.size() + 1);
        if (digits.empty() || digits.size() > 5
            || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return operand;
        return std::string(area) + "W" + std::to_string(std::stoi(std::string(digits)) + 2);
    }
    return operand;
}

template <typename Table> const auto* Find(const Table& table, int code)
{
    for (const auto& entry : table)
        if (entry.code == code)
            return &entry;
    return static_cast<decltype(&table[0])>(nullptr);
}

// The operand's label, its live value read as the type the PLC takes the line's operand `index`
// as (-1: none of the line's own).
std::string Label(
    LadderPaintContext& ctx, const std::string& text, int code, int index, bool aiw = true, bool aqw = true)
{
    if (!ctx.ProgramStatus)
        return text;
    return ctx.Live().LiveOperandLabel(
        text, index >= 0 && LiveOperands::IsRealOperand(code, index), aiw, aqw);
}

// The operand field cut at its commas (before a TAB), each later part starting right after its
// comma, so the blank that follows a comma stays in the text.
std::vector<std::string> CommaParts(LineView line)
{
    const int end = LadderText::FindAny(line, 7, "\t");
    std::vector<std::string> parts;
    int start = 7;
    for (;;) {
        int comma = LadderText::FindAny(line, start, ",\t");
        if (comma > end)
            comma = end;
        parts.push_back(LadderText::Span(line, start, comma));
        if (comma >= end || line[comma] != ',')
            break;
        start = comma + 1;
    }
    return parts;
}

// The operands of a line whole: split at the commas before a TAB, each without the blank that
// follows its comma.
std::vector<std::string> Operands(LineView line)
{
    const int end = LadderText::FindAny(line, 7, "\t");
    if (end == 7)
        return {};
    std::vector<std::string> parts;
    for (int start = 7;;) {
        const int comma = std::min(LadderText::FindAny(line, start, ",\t"), end);
        parts.push_back(LadderText::Span(line, start, comma));
        if (comma >= end)
            break;
        start = comma + 1;
        if (line[start] == ' ')
            ++start;
    }
    return parts;
}

// Operand i of n: the first, the middle ones by their commas, the last after the last comma.
std::string Operand(const std::vector<std::string>& parts, int i, int n)
{
    const int count = static_cast<int>(parts.size());
    if (i == 0)
        return parts.empty() ? std::string() : parts[0];
    if (i == n - 1)
        return count >= 2 ? parts[count - 1] : std::string();
    return i < count - 1 ? parts[i] : std::string();
}

// The title centred in the box's top row, a pixel clear of the frame's sides (drawn across them,
// "BLKMOV_W" read as wires). One too wide takes the smaller font, and one too wide for that too
// two lines, split after its last '_', both ending at the frame: the second stands right of "EN".
void DrawTitle(LadderCanvas& c, int x, int y, std::string_view title)
{
    constexpr int Room = 102 - 48 - 4;
    if (c.Measure(title).Width <= Room) {
        c.Text(x + 75, y + 7, TextAlignment::Centre, title);
        return;
    }
    const std::size_t split = title.find_last_of('_');
    if (c.MeasureSmall(title).Width <= Room || split == std::string_view::npos || split == 0) {
        c.SmallText(x + 75, y + 8, TextAlignment::Centre, title);
        return;
    }
    c.SmallText(x + 99, y + 6, TextAlignment::Right, title.substr(0, split + 1));
    c.SmallText(x + 99, y + 18, TextAlignment::Right, title.substr(split + 1));
}

} // namespace

void BoxPainter::DrawEnabledBox(LadderPaintContext& ctx, int x, int y, int line, int top, int bottom)
{
    constexpr int Left = 48;
    constexpr int Right = 102;
    ctx.Canvas.Line(x, y + HalfCell, x + Left, y + HalfCell);
    ctx.Canvas.Box(x + Left, top, x + Right, bottom);
    ctx.Input(x + Left, y + HalfCell, line, 0);
    ctx.Pass(x + Left, x + Right - 1, y + HalfCell, line);
}

void BoxPainter::DrawBoxFrame(LadderPaintContext& ctx, int x, int y, int line, int bottom,
    std::string_view title, std::initializer_list<int> inputRows, bool hasOutput)
{
    LadderCanvas& c = ctx.Canvas;
    DrawEnabledBox(ctx, x, y, line, y + 5, y + bottom);
    for (const int r : inputRows)
        c.Line(x + 45, y + r, x + 48, y + r);
    if (hasOutput)
        c.Line(x + 102, y + 50, x + 105, y + 50);
    DrawTitle(c, x, y, title);
    c.Text(x + 52, y + 20, TextAlignment::Left, "EN");
}

void BoxPainter::DrawBinaryBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const BinaryBox* box = Find(BinaryBoxes, code);
    if (!box)
        return;
    LadderCanvas& c = ctx.Canvas;
    DrawBoxFrame(ctx, x, y, line, 80, box->title, { 50, 70 }, box->output != nullptr);
    c.Text(x + 52, y + 45, TextAlignment::Left, box->pin1);
    c.Text(x + 52, y + 65, TextAlignment::Left, box->pin2);
    if (box->output)
        c.Text(x + 97, y + 45, TextAlignment::Right, box->output);

    // Every operand whole, however long the one before it: a number cut short reads as another.
    const LineView l = ctx.Line(line);
    const std::vector<std::string> parts = Operands(l);
    std::string in1 = parts.empty() ? std::string() : parts[0];
    std::string out;
    std::string in2;
    // Which of the line's operands each pin shows, for the type of its value.
    int in1At = 0;
    int in2At = -1;
    int outAt = 1;
    if (code == 373) {
        in1 = LadderText::Cut(l, 7, 7);
        const int k = LadderText::FindAny(l, 7, ",");
        if (l[k] == ',') {
            if (k - 7 < static_cast<int>(in1.size()))
                in1[k - 7] = ' ';
            in2 = LadderText::Span(l, k + 1, LadderText::FindAny(l, k + 1, "\t"));
        }
    } else if (LadderClassifier::IsMergedWithMove(ctx.Program(), line)) {
        const std::vector<std::string> move = Operands(ctx.Line(line - 1));
        // The move's source goes where the operation reads its output operand.
        if (move.size() >= 2)
            in1 = move[0];
        in1At = 1;
        in2 = parts.size() >= 2 ? parts[0] : std::string();
        in2At = 0;
        out = parts.size() >= 2 ? parts[1] : std::string();
    } else if (TakesOutputFirst(code)) {
        // The PLC takes the first operand from the output: OUT := OUT - IN (or / IN), so the
        // output stands at IN1 and the line's first operand at IN2.
        out = parts.size() >= 2 ? parts[1] : std::string();
        in2 = in1;
        in2At = 0;
        in1 = code == codes::Div ? LowWordOf(out) : out;
        in1At = 1;
    } else if (parts.size() >= 2) {
        // Two operands: the second is both the output and the second input.
        out = parts[1];
        in2 = parts.size() >= 3 ? parts[2] : code == codes::Mul ? LowWordOf(parts[1]) : parts[1];
        in2At = parts.size() >= 3 ? 2 : 1;
    }
    in1 = Label(ctx, in1, code, in1At);
    out = Label(ctx, out, code, outAt);
    in2 = Label(ctx, in2, code, in2At);
    ctx.Label(x + 42, y + 45, TextAlignment::Right, in1);
    if (box->output)
        ctx.Label(x + 108, y + 45, TextAlignment::Left, out);
    ctx.Label(x + 42, y + 65, TextAlignment::Right, in2);
}

void BoxPainter::DrawUnaryBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const UnaryBox* box = Find(UnaryBoxes, code);
    if (!box)
        return;
    LadderCanvas& c = ctx.Canvas;
    const bool bgnItime = code == 282;
    if (box->input)
        DrawBoxFrame(ctx, x, y, line, 60, box->title, { 50 }, box->output != nullptr);
    else
        DrawBoxFrame(ctx, x, y, line, 60, box->title, {}, box->output != nullptr);
    // Pin names that would meet on their row ("TBLDATA") take the smaller font.
    const bool apart = !box->input || !box->output
        || c.Measure(box->input).Width + c.Measure(box->output).Width + 2 <= 97 - 52;
    if (box->input) {
        if (apart)
            c.Text(x + 52, y + 45, TextAlignment::Left, box->input);
        else
            c.SmallText(x + 52, y + 47, TextAlignment::Left, box->input);
    }
    if (box->output) {
        if (apart)
            c.Text(x + 97, y + 45, TextAlignment::Right, box->output);
        else
            c.SmallText(x + 97, y + 47, TextAlignment::Right, box->output);
    }

    const std::vector<std::string> parts = Operands(ctx.Line(line));
    std::string first = parts.empty() ? std::string() : parts[0];
    std::string second = parts.size() >= 2 ? parts[1] : std::string();
    first = Label(ctx, first, code, 0, true, false);
    second = Label(ctx, second, code, 1, false, true);
    if (bgnItime) {
        ctx.Label(x + 108, y + 45, TextAlignment::Left, first);
    } else {
        ctx.Label(x + 42, y + 45, TextAlignment::Right, first);
        if (box->output)
            ctx.Label(x + 108, y + 45, TextAlignment::Left, second);
    }
}

void BoxPainter::DrawIncDecBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    LadderCanvas& c = ctx.Canvas;
    DrawBoxFrame(ctx, x, y, line, 60, IncDecTitle(code), { 50 }, true);
    c.Text(x + 52, y + 45, TextAlignment::Left, "IN");
    c.Text(x + 97, y + 45, TextAlignment::Right, "OUT");

    std::string input;
    std::string output;
    if (LadderClassifier::IsMergedWithMove(ctx.Program(), line)) {
        const std::vector<std::string> move = Operands(ctx.Line(line - 1));
        if (move.size() >= 2) {
            input = Label(ctx, move[0], code, 0, true, false);
            output = Label(ctx, move[1], code, 0, false, true);
        }
    } else {
        const std::vector<std::string> parts = Operands(ctx.Line(line));
        input = Label(ctx, parts.empty() ? std::string() : parts[0], code, 0, true, false);
        output = input;
    }
    ctx.Label(x + 42, y + 45, TextAlignment::Right, input);
    ctx.Label(x + 108, y + 45, TextAlignment::Left, output);
}

void BoxPainter::DrawShiftBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    if (code < 270 || code > 281)
        return;
    LadderCanvas& c = ctx.Canvas;
    DrawBoxFrame(ctx, x, y, line, 80, ShiftTitles[code - 270], { 50, 70 }, true);
    c.Text(x + 52, y + 45, TextAlignment::Left, "IN1");
    c.Text(x + 52, y + 65, TextAlignment::Left, "N");
    c.Text(x + 97, y + 45, TextAlignment::Right, "OUT");

    const LineView l = ctx.Line(line);
    const int end = LadderText::FindAny(l, 7, ".,/");
    const std::string shifted = LadderText::Span(l, 7, end);
    int start = end;
    for (int i = 0; i < 2 && l[start] != '\0'; ++i)
        ++start;
    std::string count = LadderText::Span(l, start, LadderText::FindAny(l, start, ".,/"));
    std::string in1 = shifted;
    std::string out = shifted;
    if (LadderClassifier::IsMergedWithMove(ctx.Program(), line))
        in1 = LadderText::FirstOperand(ctx.Line(line - 1), ",/");
    in1 = Label(ctx, in1, code, 0);
    out = Label(ctx, out, code, 0);
    count = Label(ctx, count, code, 1);
    ctx.Label(x + 42, y + 45, TextAlignment::Right, in1);
    ctx.Label(x + 108, y + 45, TextAlignment::Left, out);
    ctx.Label(x + 42, y + 65, TextAlignment::Right, count);
}

void BoxPainter::DrawThreeInputBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    const char* title = code == 306 ? "SHRB" : code == 329 ? "SSTR_CPY" : "FOR";
    static constexpr const char* Shrb[3] = { "DATA", "S_BIT", "N" };
    static constexpr const char* Sscpy[3] = { "IN", "INDX", "N" };
    static constexpr const char* For[3] = { "INDX", "INIT", "FINAL" };
    const char* const* pins = code == 306 ? Shrb : code == 329 ? Sscpy : For;
    const bool copy = code == 329;
    LadderCanvas& c = ctx.Canvas;
    DrawEnabledBox(ctx, x, y, line, y + 5, y + 80);
    for (const int r : { 50, 60, 70 }) {
        c.Line(x + 45, y + r, x + 48, y + r);
        if (copy && r == 50)
            c.Line(x + 102, y + 50, x + 105, y + 50);
    }
    DrawTitle(c, x, y, title);
    c.Text(x + 52, y + 20, TextAlignment::Left, "EN");
    // The input pins stand 10 pixels apart, closer than the usual font is high: their names
    // and operands take the smaller font.
    for (int i = 0; i < 3; ++i)
        c.SmallText(x + 52, y + 45 + 10 * i, TextAlignment::Left, pins[i]);
    if (copy)
        c.Text(x + 97, y + 45, TextAlignment::Right, "OUT");

    const std::vector<std::string> parts = CommaParts(ctx.Line(line));
    const int n = copy ? 4 : 3;
    for (int i = 0; i < 3; ++i)
        ctx.SmallLabel(x + 42, y + 45 + 10 * i, TextAlignment::Right, Operand(parts, i, n));
    if (copy)
        ctx.Label(x + 108, y + 45, TextAlignment::Left, Operand(parts, 3, n));
}

void BoxPainter::DrawTableFindBox(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    LadderCanvas& c = ctx.Canvas;
    DrawEnabledBox(ctx, x, y, line, y + 5, y + 80);
    for (const int r : { 40, 50, 60, 70 })
        c.Line(x + 45, y + r, x + 48, y + r);
    DrawTitle(c, x, y, "TBL_FIN");
    c.Text(x + 52, y + 20, TextAlignment::Left, "EN");
    // Pins 10 pixels apart, as in the three-input boxes: the smaller font.
    c.SmallText(x + 52, y + 35, TextAlignment::Left, "TBL");
    c.SmallText(x + 52, y + 45, TextAlignment::Left, "PTN");
    c.SmallText(x + 52, y + 55, TextAlignment::Left, "INDX");
    c.SmallText(x + 52, y + 65, TextAlignment::Left, "CMD");

    const std::vector<std::string> parts = CommaParts(ctx.Line(line));
    ctx.SmallLabel(x + 42, y + 35, TextAlignment::Right, Operand(parts, 0, 3));
    ctx.SmallLabel(x + 42, y + 45, TextAlignment::Right, Operand(parts, 1, 3));
    ctx.SmallLabel(x + 42, y + 55, TextAlignment::Right, Operand(parts, 2, 3));
    ctx.SmallLabel(x + 42, y + 65, TextAlignment::Right, std::to_string(code - 255));
}

} // namespace quarel::ladder
