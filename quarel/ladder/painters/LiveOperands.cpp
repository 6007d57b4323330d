/*
 * Reads a running PLC's process image to show live values beside a ladder rung's operands: 0 or 1
 * for bit operands, numbers for byte, word and double-word operands, and the values of CALL
 * parameters. ReadLiveBit and BistableState match a bit operand's letters and check its byte and
 * bit numbers before reading the area. ReadValue turns an operand into an area, width and byte
 * number through the forms table, checks it against the memory image and returns a signed number,
 * which LiveOperandLabel writes as "value=operand". CALL parameters are decoded as a CALL line
 * would give them, read through their decoded location (following a pointer where there is one)
 * and formatted as their type reads it.
 */
#include "quarel/ladder/painters/LiveOperands.h"

#include "quarel/engine/memory/PointerValue.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/state/ProcessImage.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

namespace quarel::ladder {

using engine::Area;
using engine::MemoryImage;

namespace {

// Keeps the low 16 bits and reads them as two's complement: 0xFFFF gives 65535, which is at least
// 32768, so -1.
std::int32_t Signed16(std::uint32_t v)
{
    v &= 0xFFFFu;
    return v >= 32768u ? static_cast<std::int32_t>(v) - 65536 : static_cast<std::int32_t>(v);
}

// The same for a value already within 0..65535 that is not masked first: 40000 gives -25536.
std::int32_t Signed16Int(int v)
{
    return v >= 32768 ? v - 65536 : v;
}

struct Form {
    std::string_view letters;
    Area area;
    LiveOperands::Width width;
};

// Each letters prefix with its area and width, tried in order; the first whose form the text has
// decides the read.
constexpr std::array<Form, 18> ByteAreaForms { {
    { "VB", Area::V, LiveOperands::Width::Byte },
    { "IB", Area::I, LiveOperands::Width::Byte },
    { "QB", Area::Q, LiveOperands::Width::Byte },
    { "MB", Area::M, LiveOperands::Width::Byte },
    { "SMB", Area::SM, LiveOperands::Width::Byte },
    { "SB", Area::S, LiveOperands::Width::Byte },
    { "VW", Area::V, LiveOperands::Width::Word },
    { "IW", Area::I, LiveOperands::Width::Word },
    { "QW", Area::Q, LiveOperands::Width::Word },
    { "MW", Area::M, LiveOperands::Width::Word },
    { "SMW", Area::SM, LiveOperands::Width::Word },
    { "SW", Area::S, LiveOperands::Width::Word },
    { "VD", Area::V, LiveOperands::Width::Dword },
    { "ID", Area::I, LiveOperands::Width::Dword },
    { "QD", Area::Q, LiveOperands::Width::Dword },
    { "MD", Area::M, LiveOperands::Width::Dword },
    { "SMD", Area::SM, LiveOperands::Width::Dword },
    { "SD", Area::S, LiveOperands::Width::Dword },
} };

// The bytes a width spans, used to check that the whole value lies inside the area.
int Bytes(LiveOperands::Width w)
{
    return w == LiveOperands::Width::Byte ? 1 : w == LiveOperands::Width::Word ? 2 : 4;
}

using engine::DecodedActual;
using engine::DecodedOperand;
using engine::ParameterDirection;
using Type = engine::ParameterTypeCode;

// The actual as a CALL line would give it: alone on a row of its own, at column 0.
DecodedActual DecodeParameter(std::string_view operand, int type)
{
    // A zeroed row the width of a stored line; the operand is cut so that at least the row's last
    // nine characters stay zero.
    std::array<char, engine::LineView::StoredWidth> row {};
    const std::size_t length = std::min(operand.size(), row.size() - 9);
    std::copy_n(operand.begin(), length, row.begin());
    return engine::ParameterTransfer::DecodeActual(engine::LineView(row.data()), 0, type);
}

// A parameter's value as the type reads it.
std::string ParamValueText(std::uint32_t value, int type)
{
    // Byte and Word mask to their low bits and stay unsigned, Int and Dint are read signed, Real
    // goes through RealText, and any other type gives an empty text.
    switch (type) {
    case Type::Byte:
        return std::to_string(value & 0xFFu);
    case Type::Word:
        return std::to_string(value & 0xFFFFu);
    case Type::Int:
        return std::to_string(Signed16(value));
    case Type::Dword:
        return std::to_string(value);
    case Type::Dint:
        return std::to_string(static_cast<std::int32_t>(value));
    case Type::Real:
        return LiveOperands::RealText(value);
    default:
        return {};
    }
}

} // namespace

// Gives 0 for a text that matches no form, falls out of its area's range, or lacks a valid bit
// number, so a bad operand shows as off.
int LiveOperands::ReadLiveBit(std::string_view text) const
{
    struct BitArea {
        std::string_view letters;
        int last;
    };
    // Tried in this order: SM before S, and S needs a digit right after its letter. I and Q
    // reach as far as the CPU runs them.
    // clang-format off
    static constexpr std::array<BitArea, 9> Forms { {
        { "V", 10239 }, { "L", engine::LocalMemory::Size - 1 }, { "I", -1 }, { "Q", -1 }, { "M", 31 },
        { "SM", 194 }, { "S", 31 }, { "T", 255 }, { "C", 255 },
    } };
    // clang-format on
    for (const BitArea& f : Forms) {
        // The first form the text has decides the read: a range or bit-number failure returns 0
        // and does not go on to a later form.
        if (!LadderText::HasForm(text, f.letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, static_cast<int>(f.letters.size()));
        // A last of -1 stands for the I/O range, which depends on the CPU through LastIoByte.
        if (n < 0 || n > (f.last < 0 ? LastIoByte() : f.last))
            return 0;
        // Timers and counters take no bit number: their bit is the Done flag of the numbered
        // entry.
        if (f.letters == "T")
            return plc_.Timers.Get(n).Done == 1 ? 1 : 0;
        if (f.letters == "C")
            return plc_.Counters.Get(n).Done == 1 ? 1 : 0;
        // A bit operand without its bit number names no bit.
        if (text.find('.') == std::string_view::npos)
            return 0;
        // Bit numbers run 0 to 7 within the byte n.
        const int b = LadderText::ParseBitNumber(text);
        if (b < 0 || b > 7)
            return 0;
        switch (f.letters[0]) {
        case 'V':
            return plc_.Memory.CellBit(Area::V, n, b);
        case 'L':
            return LocalBit(n, b);
        case 'I':
            return plc_.InputSwitchImage.Get(n, b) == 1 ? 1 : 0;
        case 'Q':
            return plc_.OutputLampImage.Get(n, b) == 1 ? 1 : 0;
        case 'M':
            return plc_.MarkerBits.Get(n, b) == 1 ? 1 : 0;
        default:
            return plc_.Memory.CellBit(f.letters == "SM" ? Area::SM : Area::S, n, b);
        }
    }
    return 0;
}

bool LiveOperands::TimerValue(int number, int& value) const
{
    if (!engine::TimerTable::Holds(number))
        return false;
    value = engine::ProcessImage::TimerValue(plc_, number);
    return true;
}

bool LiveOperands::CounterValue(int number, int& value) const
{
    if (!engine::CounterTable::Holds(number))
        return false;
    value = engine::ProcessImage::CounterValue(plc_, number);
    return true;
}

// aiw and aqw let the analog word areas be read; without them, an AIW or AQW operand gives an
// empty Value, as does any text no form matches.
LiveOperands::Value LiveOperands::ReadValue(std::string_view text, bool aiw, bool aqw) const
{
    for (const Form& f : ByteAreaForms) {
        if (!LadderText::HasForm(text, f.letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, static_cast<int>(f.letters.size()));
        // Checks that every byte of the width lies in the area: a word at the last byte of an area
        // fails, and an empty Value is returned.
        if (!MemoryImage::Holds(f.area, n, Bytes(f.width)))
            return {};
        switch (f.width) {
        case Width::Byte:
            return { Width::Byte, plc_.Memory.Cell(f.area, n) };
        case Width::Word:
            // Words are shown signed: a word assembled as 0x8000 shows as -32768.
            return { Width::Word, Signed16(plc_.Memory.AssembleWord(f.area, n)) };
        default:
            return { Width::Dword, static_cast<std::int32_t>(plc_.Memory.AssembleDword(f.area, n)) };
        }
    }
    int value = 0;
    // Tried only after the byte-area forms, so an operand with one of those prefixes never gets
    // here.
    if (LadderText::HasForm(text, "T"))
        return TimerValue(LadderText::ParseByteNumber(text, 1), value)
            ? Value { Width::Word, Signed16Int(value) }
            : Value {};
    if (LadderText::HasForm(text, "C"))
        return CounterValue(LadderText::ParseByteNumber(text, 1), value)
            ? Value { Width::Word, Signed16Int(value) }
            : Value {};
    // Both analog areas hold one 16-bit word for each n, read through Cell and shown signed.
    for (const auto& [letters, area, allowed] : { std::tuple { std::string_view("AIW"), Area::AIW, aiw },
             std::tuple { std::string_view("AQW"), Area::AQW, aqw } }) {
        if (!allowed || !LadderText::HasForm(text, letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, 3);
        if (!MemoryImage::Holds(area, n))
            return {};
        return { Width::Word, Signed16Int(plc_.Memory.Cell(area, n)) };
    }
    // HC and AC hold a double word for each n, given as Cell returns it.
    for (const auto& [letters, area] :
        { std::pair { std::string_view("HC"), Area::HC }, std::pair { std::string_view("AC"), Area::AC } }) {
        if (!LadderText::HasForm(text, letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, 2);
        if (!MemoryImage::Holds(area, n))
            return {};
        return { Width::Dword, plc_.Memory.Cell(area, n) };
    }
    return {};
}

// For example, VW10 holding 0xFFFF gives "-1=VW10"; an operand that cannot be read comes back as
// it is.
std::string LiveOperands::LiveOperandLabel(std::string_view operand, bool real, bool aiw, bool aqw) const
{
    const Value v = ReadValue(operand, aiw, aqw);
    if (v.Kind == Width::None)
        return std::string(operand);
    // A real operand shows the double words of the areas as reals; HC stays an integer count.
    if (v.Kind == Width::Dword && real && !LadderText::HasForm(operand, "HC"))
        return RealText(static_cast<std::uint32_t>(v.Number)) + "=" + std::string(operand);
    // With real set, a double word other than HC is shown from its bits as a real by RealText,
    // before this integer form is reached.
    return std::to_string(v.Number) + "=" + std::string(operand);
}

// Gives an empty text where the decoded actual does not take the direction, where it is neither a
// bit nor a value, or where the value cannot be read.
std::string LiveOperands::FormatParamValue(
    std::string_view operand, int type, ParameterDirection direction) const
{
    const DecodedActual actual = DecodeParameter(operand, type);
    if (!actual.Takes(direction))
        return {};
    switch (actual.What) {
    case DecodedActual::Kind::Bool:
        return ParamBitText(actual);
    case DecodedActual::Kind::Value: {
        // An output parameter shows what the CALL returns into the actual; any other direction
        // shows what it passes in.
        const std::optional<std::uint32_t> value
            = ParamValue(direction == ParameterDirection::Out ? actual.ReturnRead : actual.PassRead);
        return value ? ParamValueText(*value, type) : std::string();
    }
    default:
        return {};
    }
}

std::string LiveOperands::ParamBitText(const DecodedActual& actual) const
{
    if (!actual.Exists)
        return {};
    const int n = actual.Number;
    const int b = actual.BitNumber;
    using Bit = DecodedActual::BitArea;
    // No range check is made here: the decoded actual's Exists flag is taken as proof that n and b
    // lie within the area.
    switch (actual.Bit) {
    case Bit::I:
        return std::to_string(plc_.InputSwitchImage.Get(n, b));
    case Bit::Q:
        return std::to_string(plc_.OutputLampImage.Get(n, b));
    case Bit::M:
        return std::to_string(plc_.MarkerBits.Get(n, b));
    case Bit::T:
        return std::to_string(plc_.Timers.Get(n).Done);
    case Bit::C:
        return std::to_string(plc_.Counters.Get(n).Done);
    case Bit::V:
        return std::to_string(plc_.Memory.CellBit(Area::V, n, b));
    case Bit::S:
        return std::to_string(plc_.Memory.CellBit(Area::S, n, b));
    case Bit::SM:
        return std::to_string(plc_.Memory.CellBit(Area::SM, n, b));
    case Bit::L:
        return std::to_string(LocalBit(n, b));
    case Bit::None:
        break;
    }
    return {};
}

// A memory operand is read at its location; a pointer operand is read as a four-byte pointer at
// its location, which is followed and then read with the operand's width.
std::optional<std::uint32_t> LiveOperands::ParamValue(const DecodedOperand& read) const
{
    switch (read.From) {
    case DecodedOperand::Source::Memory:
        return LocationValue(read.Where(), read.Width);
    case DecodedOperand::Source::Pointer:
        if (const std::optional<std::uint32_t> pointer = LocationValue(read.Where(), 4))
            return LocationValue(engine::PointerValue::FollowPointer(*pointer), read.Width);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Timers and counters are read through their tables, which check the number first; every other
// location goes to OperandReader with this paint's local memory.
std::optional<std::uint32_t> LiveOperands::LocationValue(const engine::Location& where, int width) const
{
    int value = 0;
    if (where.Kind == engine::LocationKind::Timer)
        return TimerValue(where.Index, value) ? std::optional(static_cast<std::uint32_t>(value))
                                              : std::nullopt;
    if (where.Kind == engine::LocationKind::Counter)
        return CounterValue(where.Index, value) ? std::optional(static_cast<std::uint32_t>(value))
                                                : std::nullopt;
    return engine::OperandReader::ValueAt(plc_, where, width, locals_);
}

int LiveOperands::BistableState(std::string_view text) const
{
    // Only a single-letter area followed directly by a digit, with a bit number, can hold a state:
    // SM0.0 fails because its second character is not a digit.
    if (text.size() < 2 || text[1] < '0' || text[1] > '9' || text.find('.') == std::string_view::npos)
        return 0;
    const int n = LadderText::ParseByteNumber(text, 1);
    const int b = LadderText::ParseBitNumber(text);
    if (b < 0 || b > 7)
        return 0;
    switch (text[0]) {
    case 'V':
        return plc_.Memory.CellBit(Area::V, n, b);
    case 'I':
        return n >= 0 && n <= LastIoByte() && plc_.InputSwitchImage.Get(n, b) == 1 ? 1 : 0;
    case 'Q':
        return n >= 0 && n <= LastIoByte() && plc_.OutputLampImage.Get(n, b) == 1 ? 1 : 0;
    case 'M':
        return plc_.MarkerBits.Get(n, b) == 1 ? 1 : 0;
    case 'S':
        return plc_.Memory.CellBit(Area::S, n, b);
    default:
        return 0;
    }
}

} // namespace quarel::ladder
