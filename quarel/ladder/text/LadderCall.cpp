/*
 * Builds a LadderCall from a CALL row and the declaration blocks of the subroutine it names, then
 * splits its parameters into power-flow and data pins. Read cuts the name and the comma-separated
 * actual operands from the row and finds the SUBR heading with FindSubroutine. It then walks the
 * input, in/out and output blocks below the heading, handing out actuals in the order the
 * declarations appear. The count PowerPins returns is the argument DataPins expects.
 */
#include "quarel/ladder/text/LadderCall.h"

#include "quarel/ladder/text/LadderText.h"

#include <algorithm>

namespace quarel::ladder {

using engine::LineView;
using engine::ProgramText;

namespace {

// The line index of the subroutine heading with this name, or -1.
int FindSubroutine(const ProgramText& program, const std::string& name)
{
    // The search gives up at the first "***" row, so only headings above it can be found.
    for (int h = 0; h < ProgramText::RowCount; ++h) {
        const LineView line = program.RawRow(h);
        if (line.StartsWith("***"))
            return -1;
        if (!line.StartsWith("SUBR"))
            continue;
        // The name starts in column 17. A heading may carry a second name after ':', and a match
        // on either name returns the row; without ':' only the first name is compared.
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

int LadderCall::TypeCode(std::string_view t)
{
    static constexpr std::string_view Types[8] = { "BO", "BY", "WO", "IN", "DW", "DI", "RE", "ST" };
    for (int i = 0; i < 8; ++i)
        if (t == Types[i])
            return i + 1;
    return 0;
}

LadderCall LadderCall::Read(const ProgramText& program, int lineIndex)
{
    LadderCall call;
    const LineView line = program.RawRow(lineIndex);
    // A row with no comma after its name is a plain box: Plain stays true, and the name and the
    // parameter lists stay empty.
    const int stop = LadderText::FindAny(line, 7, " ,");
    if (line[stop] != ',')
        return call;
    call.Plain = false;
    call.Name = LadderText::Span(line, 7, LadderText::FindAny(line, 7, ": ,"));

    // The actual operands: after each comma one separator character, then up to the next comma.
    std::vector<std::string> actuals;
    // For "CALL   SBR_0, I0.0, VW10" the actuals are "I0.0" and "VW10": one character after each
    // comma is skipped, and the text runs up to the next comma.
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
                // Past MaxParameters in one list, further declarations are skipped, but the loop
                // still reads on to END_VAR, and the skipped ones take no actual.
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
            // Actuals are handed out only after the whole block is read. A parameter left without
            // an actual keeps an empty Actual, and surplus actuals go unused.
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

    call.Inputs = std::move(inputs);
    call.InOuts = std::move(inOuts);
    call.Outputs = std::move(outputs);
    return call;
}

// Counting stops at the first input that is not BOOL or whose actual is not carried. Inputs BOOL
// "L60.0" then BOOL "I0.1" with carried {"L60.0"} give 1.
int LadderCall::PowerPins(const std::vector<std::string>& carried) const
{
    int k = 0;
    while (k < static_cast<int>(Inputs.size()) && Inputs[static_cast<std::size_t>(k)].Type == 1
        && std::find(carried.begin(), carried.end(), Inputs[static_cast<std::size_t>(k)].Actual)
            != carried.end())
        ++k;
    return k;
}

std::vector<LadderCall::Parameter> LadderCall::DataPins(int powerPins) const
{
    // powerPins is clamped to 0..Inputs.size(): -1 keeps every input, and 5 with three inputs
    // keeps none.
    const auto first = Inputs.begin() + std::min<std::ptrdiff_t>(std::max(powerPins, 0), std::ssize(Inputs));
    std::vector<Parameter> pins(first, Inputs.end());
    pins.insert(pins.end(), InOuts.begin(), InOuts.end());
    pins.insert(pins.end(), Outputs.begin(), Outputs.end());
    return pins;
}

} // namespace quarel::ladder
