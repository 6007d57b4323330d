#include "quarel/ladder/check/LadderReadingOrder.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

namespace quarel::ladder {

namespace {

using engine::BitArea;
using engine::BitOperand;
using engine::LineView;

// A bit as contacts read it: its area, byte (a timer's or counter's number) and bit.
using Bit = std::tuple<BitArea, int, int>;

// A set or reset writes a run of at most this many bits.
constexpr int LongestRun = 256;

Bit BitOf(const BitOperand& operand)
{
    const bool numbered = operand.Where == BitArea::T || operand.Where == BitArea::C;
    return { operand.Where, operand.Byte, numbered ? 0 : operand.Bit };
}

// The bits the output on the line writes as it runs: a coil's, a run a set or reset writes, a
// timer's or counter's own bit, a bistable's.
std::vector<Bit> Written(const engine::ProgramText& program, const LadderRung& rung, int line)
{
    for (const LadderBistable& b : rung.Bistables)
        if (b.Line == line)
            return { BitOf(
                BitOperand::Parse(program.RawRow(line + (b.Code == codes::SrBox ? 1 : 7)), false)) };
    const LineView text = program.RawRow(line);
    for (const std::string_view box : { "TON ", "TONR ", "TOF ", "CTU ", "CTD ", "CTUD " })
        if (text.StartsWith(box))
            return { BitOf(BitOperand::Parse(text, false)) };
    const bool immediate = text[1] == 'I';
    if (!(text.StartsWith("= ") || text.StartsWith("=I ") || text.StartsWith("S ") || text.StartsWith("SI ")
            || text.StartsWith("R ") || text.StartsWith("RI ")))
        return {};
    const BitOperand first = BitOperand::Parse(text, false);
    if (first.Where == BitArea::Other || (immediate && first.Where != BitArea::Q))
        return {};
    const int count
        = text[0] == '=' ? 1 : std::min(engine::OperandScanner::ScanNumberAfterComma(text), LongestRun);
    std::vector<Bit> bits;
    BitOperand bit = first;
    for (int n = 0; n < count; ++n) {
        bits.push_back(BitOf(bit));
        if (bit.Where == BitArea::T || bit.Where == BitArea::C) {
            ++bit.Byte;
        } else if (++bit.Bit == 8) {
            bit.Bit = 0;
            ++bit.Byte;
        }
    }
    return bits;
}

// The area a bit operand names by its first letter; Other for one no bit area starts with.
BitArea AreaOfLetter(char letter)
{
    switch (letter) {
    case 'I':
        return BitArea::I;
    case 'Q':
        return BitArea::Q;
    case 'M':
        return BitArea::M;
    case 'S':
        return BitArea::SM;
    case 'V':
        return BitArea::V;
    case 'L':
        return BitArea::L;
    case 'T':
        return BitArea::T;
    case 'C':
        return BitArea::C;
    default:
        return BitArea::Other;
    }
}

} // namespace

bool LadderReadingOrder::Holds(
    const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn)
{
    // Every output takes power at an input drawn.
    std::vector<std::pair<Bit, int>> writers;
    int previous = -1;
    for (const auto& [input, power] : drawn.Inputs()) {
        if (input.Line == previous)
            continue;
        previous = input.Line;
        for (const Bit& bit : Written(program, rung, input.Line))
            writers.push_back({ bit, input.Line });
    }
    if (writers.empty())
        return true;
    std::sort(writers.begin(), writers.end());
    writers.erase(std::unique(writers.begin(), writers.end()), writers.end());
    auto writersOf = [&](const Bit& bit) {
        return std::equal_range(writers.begin(), writers.end(), std::pair<Bit, int> { bit, -1 },
            [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    // The areas written: a contact on another area's bit, by the letter its operand starts with,
    // reads nothing written.
    unsigned areas = 0;
    for (const auto& [bit, line] : writers)
        areas |= 1u << static_cast<unsigned>(std::get<0>(bit));
    std::vector<std::pair<int, Bit>> readers;
    for (const int line : drawn.ContactLines()) {
        const LineView text = program.RawRow(line);
        if (!(areas & 1u << static_cast<unsigned>(AreaOfLetter(text[7]))))
            continue;
        const std::optional<engine::BitContactForm> contact = engine::ReadBitContactForm(text);
        if (!contact || contact->From == engine::ContactSource::Switch)
            continue;
        const Bit bit = BitOf(contact->Bit(text));
        const auto [from, to] = writersOf(bit);
        if (std::get<0>(bit) != BitArea::Other && from != to)
            readers.push_back({ line, bit });
    }
    if (readers.empty())
        return true;

    // Where each line's element stands: its row, then its column.
    std::vector<LadderDrawnCircuit::Place> places = drawn.Places();
    std::stable_sort(places.begin(), places.end(),
        [](const LadderDrawnCircuit::Place& a, const LadderDrawnCircuit::Place& b) {
            return a.Line < b.Line;
        });
    auto placeOf = [&](int line) -> std::optional<std::pair<int, int>> {
        const auto at = std::lower_bound(places.begin(), places.end(), line,
            [](const LadderDrawnCircuit::Place& p, int l) { return p.Line < l; });
        if (at == places.end() || at->Line != line)
            return std::nullopt;
        return std::pair { at->Row, at->Column };
    };
    // The outputs in the order the drawing is read; NOT, EU and ED hand on what reaches them.
    std::vector<int> outputs;
    for (const auto& [input, power] : drawn.Inputs())
        outputs.push_back(input.Line);
    std::sort(outputs.begin(), outputs.end());
    outputs.erase(std::unique(outputs.begin(), outputs.end()), outputs.end());
    std::erase_if(outputs, [&](int line) {
        const auto at = placeOf(line);
        return !at || codes::NotAndEdges.Holds(rung.Grid.Get(at->second, at->first).Code);
    });
    std::stable_sort(outputs.begin(), outputs.end(), [&](int a, int b) { return *placeOf(a) < *placeOf(b); });
    std::sort(readers.begin(), readers.end());
    std::vector<int> contacts;
    for (const auto& [line, bit] : readers)
        contacts.push_back(line);
    const std::vector<int> first = drawn.FirstOutputFed(outputs, contacts);

    for (std::size_t r = 0; r < readers.size(); ++r) {
        // A contact that feeds no output is read nowhere the drawing shows.
        if (first[r] < 0)
            continue;
        const auto& [line, bit] = readers[r];
        const std::pair<int, int> readAt = *placeOf(outputs[static_cast<std::size_t>(first[r])]);
        const auto [from, to] = writersOf(bit);
        for (auto it = from; it != to; ++it) {
            const auto written = placeOf(it->second);
            if (written && (readAt <= *written) != (line < it->second))
                return false;
        }
    }
    return true;
}

} // namespace quarel::ladder
