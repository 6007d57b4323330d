#include "quarel/ladder/check/LadderReadingOrder.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/ladder/text/LadderClassifier.h"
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
// A bit an output drawn writes, and the output's line.
using Write = std::pair<Bit, int>;
// A contact drawn that reads a bit an output drawn writes: its line and the bit.
using Read = std::pair<int, Bit>;
// Where an element stands: its row, then its column.
using Place = std::pair<int, int>;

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
                BitOperand::Parse(program.RawRow(line + LadderClassifier::BistableBitLine(b.Code)), false)) };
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

// Every bit the outputs drawn write, with each output that writes it (every output takes power
// at an input drawn), by bit and then line.
std::vector<Write> Writes(
    const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn)
{
    std::vector<Write> writes;
    int previous = -1;
    for (const auto& [input, power] : drawn.Inputs()) {
        if (input.Line == previous)
            continue;
        previous = input.Line;
        for (const Bit& bit : Written(program, rung, input.Line))
            writes.push_back({ bit, input.Line });
    }
    std::sort(writes.begin(), writes.end());
    writes.erase(std::unique(writes.begin(), writes.end()), writes.end());
    return writes;
}

// The outputs that write the bit, by line.
auto WritesOf(const std::vector<Write>& writes, const Bit& bit)
{
    return std::equal_range(writes.begin(), writes.end(), Write { bit, -1 },
        [](const Write& a, const Write& b) { return a.first < b.first; });
}

// The contacts drawn that read a bit an output drawn writes, by line.
std::vector<Read> Reads(
    const engine::ProgramText& program, const LadderDrawnCircuit& drawn, const std::vector<Write>& writes)
{
    unsigned areas = 0;
    for (const auto& [bit, line] : writes)
        areas |= 1u << static_cast<unsigned>(std::get<0>(bit));
    std::vector<Read> reads;
    for (const int line : drawn.ContactLines()) {
        const LineView text = program.RawRow(line);
        const std::optional<engine::BitContactForm> contact = engine::ReadBitContactForm(text);
        if (!contact || contact->From == engine::ContactSource::Switch)
            continue;
        const BitOperand operand = contact->Bit(text);
        if (operand.Where == BitArea::Other || !(areas & 1u << static_cast<unsigned>(operand.Where)))
            continue;
        const Bit bit = BitOf(operand);
        const auto [from, to] = WritesOf(writes, bit);
        if (from != to)
            reads.push_back({ line, bit });
    }
    std::sort(reads.begin(), reads.end());
    return reads;
}

// Where each line's element stands in the drawing.
class Places {
public:
    explicit Places(const LadderDrawnCircuit& drawn)
        : places_(drawn.Places())
    {
        std::stable_sort(places_.begin(), places_.end(),
            [](const LadderDrawnCircuit::Place& a, const LadderDrawnCircuit::Place& b) {
                return a.Line < b.Line;
            });
    }

    std::optional<Place> Of(int line) const
    {
        const auto at = std::lower_bound(places_.begin(), places_.end(), line,
            [](const LadderDrawnCircuit::Place& p, int l) { return p.Line < l; });
        if (at == places_.end() || at->Line != line)
            return std::nullopt;
        return Place { at->Row, at->Column };
    }

private:
    std::vector<LadderDrawnCircuit::Place> places_;
};

// The outputs in the order the drawing is read; NOT, EU and ED hand on what reaches them.
std::vector<int> OutputsAsRead(const LadderRung& rung, const LadderDrawnCircuit& drawn, const Places& places)
{
    std::vector<int> outputs;
    for (const auto& [input, power] : drawn.Inputs())
        outputs.push_back(input.Line);
    std::sort(outputs.begin(), outputs.end());
    outputs.erase(std::unique(outputs.begin(), outputs.end()), outputs.end());
    std::erase_if(outputs, [&](int line) {
        const auto at = places.Of(line);
        return !at || codes::NotAndEdges.Holds(rung.Grid.Get(at->second, at->first).Code);
    });
    std::stable_sort(
        outputs.begin(), outputs.end(), [&](int a, int b) { return *places.Of(a) < *places.Of(b); });
    return outputs;
}

// Each contact reads its bit before an output that writes it exactly where the PLC does: read
// as the first output it feeds runs, a row's from left to right.
bool ReadsInOrder(const LadderRung& rung, const LadderDrawnCircuit& drawn, const Places& places,
    const std::vector<Write>& writes, const std::vector<Read>& reads)
{
    const std::vector<int> outputs = OutputsAsRead(rung, drawn, places);
    std::vector<int> contacts;
    for (const auto& [line, bit] : reads)
        contacts.push_back(line);
    const std::vector<int> first = drawn.FirstOutputFed(outputs, contacts);
    for (std::size_t r = 0; r < reads.size(); ++r) {
        // A contact that feeds no output is read nowhere the drawing shows.
        if (first[r] < 0)
            continue;
        const auto& [line, bit] = reads[r];
        const Place readAt = *places.Of(outputs[static_cast<std::size_t>(first[r])]);
        const auto [from, to] = WritesOf(writes, bit);
        for (auto it = from; it != to; ++it) {
            const auto written = places.Of(it->second);
            if (written && (readAt <= *written) != (line < it->second))
                return false;
        }
    }
    return true;
}

} // namespace

bool LadderReadingOrder::Holds(
    const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn)
{
    const std::vector<Write> writes = Writes(program, rung, drawn);
    if (writes.empty())
        return true;
    const std::vector<Read> reads = Reads(program, drawn, writes);
    if (reads.empty())
        return true;
    return ReadsInOrder(rung, drawn, Places(drawn), writes, reads);
}

} // namespace quarel::ladder
