#include "quarel/ladder/check/LadderReadingOrder.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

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
// The bits of one byte (a timer's or counter's number, its bit 0) that an output drawn writes,
// and the output's line.
struct Write {
    BitArea Area;
    int Byte;
    unsigned Bits;
    int Line;
};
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

// The operand a box writes whole, by its place among the line's operands: a move's, a word
// logic's, an arithmetic's and a conversion's second, a shift's and an operation's in place
// first; -1 for a box that writes no byte, word or double word of its own.
int WrittenOperand(int code)
{
    if (InAny(code,
            { codes::Moves, { 238, 239 }, { 243, 251 }, { 290, 299 }, codes::RealArithmetic, { 330, 336 },
                { 342, 343 }, { codes::Seg, codes::Seg } }))
        return 1;
    if (InAny(code, { { 237, 237 }, codes::Shifts }) || InAny(code, codes::InPlaceOperations))
        return 0;
    return -1;
}

// The byte, word or double word of a bit area that operand `k` of the line names (QB0, VW10,
// SMD20), whole; nothing for another operand (an accumulator, a pointer, a constant).
void AddBytes(LineView line, int k, int writer, std::vector<Write>& writes)
{
    int c = 7;
    for (int n = 0; n < k; ++n) {
        c = LadderText::FindAny(line, c, ",\t");
        if (line[c] != ',')
            return;
        ++c;
    }
    while (line[c] == ' ')
        ++c;
    // Bytes of the bit areas alone: a timer's or counter's number names no byte.
    const BitOperand::AreaLetters letters = BitOperand::AreaAt(line, c);
    const BitArea area = letters.Where;
    if (area == BitArea::Other || area == BitArea::T || area == BitArea::C)
        return;
    c = letters.Next;
    const char size = line[c];
    const int bytes = size == 'B' ? 1 : size == 'W' ? 2 : size == 'D' ? 4 : 0;
    int first = 0;
    int digits = 0;
    for (++c; line[c] >= '0' && line[c] <= '9' && digits < 6; ++c, ++digits)
        first = 10 * first + (line[c] - '0');
    const char after = line[c];
    if (bytes == 0 || digits == 0 || digits > 5
        || !(after == '\0' || after == ' ' || after == ',' || after == '\t'))
        return;
    for (int byte = first; byte < first + bytes; ++byte)
        writes.push_back({ area, byte, 0xffu, writer });
}

// The bits the output on the line writes as it runs: a coil's, a run a set or reset writes, a
// timer's or counter's own bit, a bistable's, a box's byte, word or double word.
void AddWritten(
    const engine::ProgramText& program, const LadderRung& rung, int line, std::vector<Write>& writes)
{
    // A bit number past 7 names no bit the PLC runs with.
    auto add = [&](const BitOperand& bit) {
        const bool numbered = bit.Where == BitArea::T || bit.Where == BitArea::C;
        if (numbered || (bit.Bit >= 0 && bit.Bit < 8))
            writes.push_back({ bit.Where, bit.Byte, numbered ? 1u : 1u << bit.Bit, line });
    };
    for (const LadderBistable& b : rung.Bistables)
        if (b.Line == line) {
            add(BitOperand::Parse(program.RawRow(line + LadderClassifier::BistableBitLine(b.Code)), false));
            return;
        }
    const LineView text = program.RawRow(line);
    for (const std::string_view box : { "TON ", "TONR ", "TOF ", "CTU ", "CTD ", "CTUD " })
        if (text.StartsWith(box)) {
            add(BitOperand::Parse(text, false));
            return;
        }
    const bool immediate = text[1] == 'I';
    if (!(text.StartsWith("= ") || text.StartsWith("=I ") || text.StartsWith("S ") || text.StartsWith("SI ")
            || text.StartsWith("R ") || text.StartsWith("RI "))) {
        if (const int operand = WrittenOperand(LadderClassifier::PrefixCode(text)); operand >= 0)
            AddBytes(text, operand, line, writes);
        return;
    }
    const BitOperand first = BitOperand::Parse(text, false);
    if (first.Where == BitArea::Other || (immediate && first.Where != BitArea::Q))
        return;
    const int count
        = text[0] == '=' ? 1 : std::min(engine::OperandScanner::ScanNumberAfterComma(text), LongestRun);
    BitOperand bit = first;
    for (int n = 0; n < count; ++n) {
        add(bit);
        if (bit.Where == BitArea::T || bit.Where == BitArea::C) {
            ++bit.Byte;
        } else if (++bit.Bit == 8) {
            bit.Bit = 0;
            ++bit.Byte;
        }
    }
}

bool ByByte(const Write& a, const Write& b)
{
    return std::tie(a.Area, a.Byte) < std::tie(b.Area, b.Byte);
}

// The bits the outputs drawn write, by byte and then line, one entry for each output's bits of a
// byte (every output takes power at an input drawn).
std::vector<Write> Writes(
    const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn)
{
    std::vector<Write> writes;
    int previous = -1;
    for (const auto& [input, power] : drawn.Inputs()) {
        if (input.Line == previous)
            continue;
        previous = input.Line;
        AddWritten(program, rung, input.Line, writes);
    }
    std::sort(writes.begin(), writes.end(), [](const Write& a, const Write& b) {
        return std::tie(a.Area, a.Byte, a.Line) < std::tie(b.Area, b.Byte, b.Line);
    });
    // A line whose input is drawn twice, or a run that comes back to a byte, is one writer of it.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < writes.size(); ++k) {
        if (kept > 0 && !ByByte(writes[kept - 1], writes[k]) && writes[kept - 1].Line == writes[k].Line)
            writes[kept - 1].Bits |= writes[k].Bits;
        else
            writes[kept++] = writes[k];
    }
    writes.resize(kept);
    return writes;
}

// The outputs that write the bit's byte, by line; each may write other bits of it.
auto WritesOf(const std::vector<Write>& writes, const Bit& bit)
{
    return std::equal_range(
        writes.begin(), writes.end(), Write { std::get<0>(bit), std::get<1>(bit), 0, 0 }, ByByte);
}

bool WritesBit(const Write& write, const Bit& bit)
{
    return std::get<2>(bit) >= 0 && std::get<2>(bit) < 8 && (write.Bits >> std::get<2>(bit) & 1) != 0;
}

// The contacts drawn that read a bit an output drawn writes, by line.
std::vector<Read> Reads(
    const engine::ProgramText& program, const LadderDrawnCircuit& drawn, const std::vector<Write>& writes)
{
    unsigned areas = 0;
    for (const Write& write : writes)
        areas |= 1u << static_cast<unsigned>(write.Area);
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
        if (std::any_of(from, to, [&](const Write& write) { return WritesBit(write, bit); }))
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

// The value a set or reset leaves its bits at, whatever the order it runs in among the others
// that write them: 'S' or 'R'; 0 for an output that leaves what its power says.
char Leaves(const engine::ProgramText& program, int line)
{
    const LineView text = program.RawRow(line);
    const bool setOrReset
        = text.StartsWith("S ") || text.StartsWith("SI ") || text.StartsWith("R ") || text.StartsWith("RI ");
    return setOrReset ? text[0] : '\0';
}

// Two outputs that write one bit stand in the drawing in the order the PLC runs them: the one
// drawn last leaves the bit as the drawing shows it. Two sets, or two resets, leave it alike in
// either order.
bool WritesInOrder(const engine::ProgramText& program, const std::vector<Write>& writes, const Places& places)
{
    for (std::size_t a = 0; a < writes.size(); ++a)
        for (std::size_t b = a + 1; b < writes.size() && !ByByte(writes[a], writes[b]); ++b) {
            if ((writes[a].Bits & writes[b].Bits) == 0)
                continue;
            const char leaves = Leaves(program, writes[a].Line);
            if (leaves != '\0' && leaves == Leaves(program, writes[b].Line))
                continue;
            const std::optional<Place> first = places.Of(writes[a].Line);
            const std::optional<Place> second = places.Of(writes[b].Line);
            if (first && second && *second < *first)
                return false;
        }
    return true;
}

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
            const auto written = places.Of(it->Line);
            if (WritesBit(*it, bit) && written && (readAt <= *written) != (line < it->Line))
                return false;
        }
    }
    return true;
}

// Some bit is written by two outputs.
bool WrittenTwice(const std::vector<Write>& writes)
{
    for (std::size_t a = 0; a < writes.size(); ++a)
        for (std::size_t b = a + 1; b < writes.size() && !ByByte(writes[a], writes[b]); ++b)
            if ((writes[a].Bits & writes[b].Bits) != 0)
                return true;
    return false;
}

} // namespace

bool LadderReadingOrder::Holds(
    const engine::ProgramText& program, const LadderRung& rung, const LadderDrawnCircuit& drawn)
{
    const std::vector<Write> writes = Writes(program, rung, drawn);
    if (writes.empty())
        return true;
    const std::vector<Read> reads = Reads(program, drawn, writes);
    if (reads.empty() && !WrittenTwice(writes))
        return true;
    const Places places(drawn);
    return WritesInOrder(program, writes, places)
        && (reads.empty() || ReadsInOrder(rung, drawn, places, writes, reads));
}

} // namespace quarel::ladder
