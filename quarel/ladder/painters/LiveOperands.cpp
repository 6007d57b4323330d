#include "quarel/ladder/painters/LiveOperands.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/state/ProcessImage.h"
#include "quarel/ladder/text/LadderText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

namespace quarel::ladder {

using engine::Area;
using engine::MemoryImage;

namespace {

std::int32_t Signed16(std::uint32_t v)
{
    v &= 0xFFFFu;
    return v >= 32768u ? static_cast<std::int32_t>(v) - 65536 : static_cast<std::int32_t>(v);
}

std::int32_t Signed16Int(int v)
{
    return v >= 32768 ? v - 65536 : v;
}

struct Form {
    std::string_view letters;
    Area area;
    LiveOperands::Width width;
};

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

int Bytes(LiveOperands::Width w)
{
    return w == LiveOperands::Width::Byte ? 1 : w == LiveOperands::Width::Word ? 2 : 4;
}

// A bit form: the letters, 1..maxDigits digits, '.', one digit. Gives the byte and bit.
bool BitForm(std::string_view text, std::string_view letters, int maxDigits, int& byte, int& bit)
{
    if (!LadderText::HasForm(text, letters))
        return false;
    std::size_t pos = letters.size();
    const std::size_t first = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
        ++pos;
    const std::size_t digits = pos - first;
    if (digits < 1 || digits > static_cast<std::size_t>(maxDigits) || pos + 1 >= text.size()
        || text[pos] != '.' || text[pos + 1] < '0' || text[pos + 1] > '9')
        return false;
    byte = LadderText::ParseByteNumber(text, static_cast<int>(first));
    bit = text[pos + 1] - '0';
    return true;
}

} // namespace

int LiveOperands::ReadLiveBit(std::string_view text) const
{
    struct BitArea {
        std::string_view letters;
        int last;
    };
    // Tried in this order: SM before S, and S needs a digit right after its letter.
    // clang-format off
    static constexpr std::array<BitArea, 9> Forms { {
        { "V", 10239 }, { "L", 60 }, { "I", 7 }, { "Q", 7 }, { "M", 31 }, { "SM", 194 }, { "S", 31 },
        { "T", 255 }, { "C", 255 },
    } };
    // clang-format on
    for (const BitArea& f : Forms) {
        if (!LadderText::HasForm(text, f.letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, static_cast<int>(f.letters.size()));
        if (n < 0 || n > f.last)
            return 0;
        if (f.letters == "T")
            return plc_.Timers.Get(n).Done == 1 ? 1 : 0;
        if (f.letters == "C")
            return plc_.Counters.Get(n).Done == 1 ? 1 : 0;
        // A bit operand without its bit number names no bit.
        if (text.find('.') == std::string_view::npos)
            return 0;
        const int b = LadderText::ParseBitNumber(text);
        if (b < 0 || b > 7)
            return 0;
        switch (f.letters[0]) {
        case 'V':
            return plc_.Memory.CellBit(Area::V, n, b);
        case 'L':
            return plc_.Memory.CellBit(Area::L, n, b);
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

LiveOperands::Value LiveOperands::ReadValue(std::string_view text, bool aiw, bool aqw) const
{
    for (const Form& f : ByteAreaForms) {
        if (!LadderText::HasForm(text, f.letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, static_cast<int>(f.letters.size()));
        if (!MemoryImage::Holds(f.area, n, Bytes(f.width)))
            return {};
        switch (f.width) {
        case Width::Byte:
            return { Width::Byte, plc_.Memory.Cell(f.area, n) };
        case Width::Word:
            return { Width::Word, Signed16(plc_.Memory.AssembleWord(f.area, n)) };
        default:
            return { Width::Dword, static_cast<std::int32_t>(plc_.Memory.AssembleDword(f.area, n)) };
        }
    }
    int value = 0;
    if (LadderText::HasForm(text, "T"))
        return TimerValue(LadderText::ParseByteNumber(text, 1), value)
            ? Value { Width::Word, Signed16Int(value) }
            : Value {};
    if (LadderText::HasForm(text, "C"))
        return CounterValue(LadderText::ParseByteNumber(text, 1), value)
            ? Value { Width::Word, Signed16Int(value) }
            : Value {};
    for (const auto& [letters, area, allowed] : { std::tuple { std::string_view("AIW"), Area::AIW, aiw },
             std::tuple { std::string_view("AQW"), Area::AQW, aqw } }) {
        if (!allowed || !LadderText::HasForm(text, letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, 3);
        if (!MemoryImage::Holds(area, n))
            return {};
        return { Width::Word, Signed16Int(plc_.Memory.Cell(area, n)) };
    }
    if (LadderText::HasForm(text, "HC")) {
        const int n = LadderText::ParseByteNumber(text, 2);
        if (!MemoryImage::Holds(Area::HC, n))
            return {};
        return { Width::Dword, plc_.Memory.Cell(Area::HC, n) };
    }
    return {};
}

std::string LiveOperands::FormatE(double value)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string LiveOperands::RealText(std::uint32_t pattern)
{
    if (pattern == 0 || pattern == 0x80000000u)
        return "0.000000";
    const double r = engine::BitsToReal(pattern);
    const double magnitude = std::fabs(r);
    if (magnitude >= 1.175495E-38 && magnitude <= 3.402823E+38)
        return FormatE(r);
    return "NAN";
}

std::string LiveOperands::LiveOperandLabel(std::string_view operand, bool realBox, bool aiw, bool aqw) const
{
    const Value v = ReadValue(operand, aiw, aqw);
    if (v.Kind == Width::None)
        return std::string(operand);
    // A real box shows the double words of the areas as reals; HC stays an integer count.
    if (v.Kind == Width::Dword && realBox && !LadderText::HasForm(operand, "HC"))
        return RealText(static_cast<std::uint32_t>(v.Number)) + "=" + std::string(operand);
    return std::to_string(v.Number) + "=" + std::string(operand);
}

std::string LiveOperands::FormatParamValue(std::string_view text, int type) const
{
    struct BitArea {
        std::string_view letters;
        int digits;
    };
    // clang-format off
    static constexpr std::array<BitArea, 7> BitForms { {
        { "V", 5 }, { "I", 2 }, { "Q", 2 }, { "M", 2 }, { "SM", 3 }, { "S", 2 }, { "L", 2 },
    } };
    // clang-format on
    for (const BitArea& f : BitForms) {
        int byte = 0;
        int bit = 0;
        if (!BitForm(text, f.letters, f.digits, byte, bit))
            continue;
        if (bit > 7)
            return {};
        switch (f.letters[0]) {
        case 'I':
            return engine::BitImage<16>::Holds(byte, bit)
                ? std::to_string(plc_.InputSwitchImage.Get(byte, bit))
                : "";
        case 'Q':
            return engine::BitImage<16>::Holds(byte, bit)
                ? std::to_string(plc_.OutputLampImage.Get(byte, bit))
                : "";
        case 'M':
            return engine::BitImage<32>::Holds(byte, bit) ? std::to_string(plc_.MarkerBits.Get(byte, bit))
                                                          : "";
        default: {
            const Area area = f.letters == "V" ? Area::V
                : f.letters == "SM"            ? Area::SM
                : f.letters == "S"             ? Area::S
                                               : Area::L;
            return MemoryImage::Holds(area, byte) ? std::to_string(plc_.Memory.CellBit(area, byte, bit)) : "";
        }
        }
    }
    const bool asInt = type == 4;
    for (const Form& f : ByteAreaForms) {
        if (!LadderText::HasForm(text, f.letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, static_cast<int>(f.letters.size()));
        if (!MemoryImage::Holds(f.area, n, Bytes(f.width)))
            return {};
        if (f.width == Width::Byte)
            return std::to_string(plc_.Memory.Cell(f.area, n));
        if (f.width == Width::Word) {
            const int word = static_cast<int>(plc_.Memory.AssembleWord(f.area, n));
            return std::to_string(asInt ? Signed16Int(word) : word);
        }
        const std::uint32_t pattern = plc_.Memory.AssembleDword(f.area, n);
        if (type == 7)
            return RealText(pattern);
        if (type == 5)
            return std::to_string(pattern);
        return std::to_string(static_cast<std::int32_t>(pattern));
    }
    int value = 0;
    if (LadderText::HasForm(text, "T"))
        return TimerValue(LadderText::ParseByteNumber(text, 1), value)
            ? std::to_string(asInt ? Signed16Int(value) : value)
            : "";
    if (LadderText::HasForm(text, "C"))
        return CounterValue(LadderText::ParseByteNumber(text, 1), value)
            ? std::to_string(asInt ? Signed16Int(value) : value)
            : "";
    for (const auto& [letters, area] : { std::pair { std::string_view("AIW"), Area::AIW },
             std::pair { std::string_view("AQW"), Area::AQW } }) {
        if (!LadderText::HasForm(text, letters))
            continue;
        const int n = LadderText::ParseByteNumber(text, 3);
        if (!MemoryImage::Holds(area, n))
            return {};
        const int word = plc_.Memory.Cell(area, n);
        return std::to_string(asInt ? Signed16Int(word) : word);
    }
    if (LadderText::HasForm(text, "HC")) {
        const int n = LadderText::ParseByteNumber(text, 2);
        return MemoryImage::Holds(Area::HC, n) ? std::to_string(plc_.Memory.Cell(Area::HC, n)) : "";
    }
    // An accumulator is handed in at the parameter's width.
    if (LadderText::HasForm(text, "AC")) {
        const int n = LadderText::ParseByteNumber(text, 2);
        if (!MemoryImage::Holds(Area::AC, n))
            return {};
        const auto ac = static_cast<std::uint32_t>(plc_.Memory.Cell(Area::AC, n));
        switch (type) {
        case 2:
            return std::to_string(ac & 0xFFu);
        case 3:
            return std::to_string(ac & 0xFFFFu);
        case 4:
            return std::to_string(Signed16(ac));
        case 5:
            return std::to_string(ac);
        case 6:
            return std::to_string(static_cast<std::int32_t>(ac));
        case 7:
            return RealText(ac);
        default:
            return {};
        }
    }
    return {};
}

int LiveOperands::BistableState(std::string_view text) const
{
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
        return n >= 0 && n <= 7 && plc_.InputSwitchImage.Get(n, b) == 1 ? 1 : 0;
    case 'Q':
        return n >= 0 && n <= 7 && plc_.OutputLampImage.Get(n, b) == 1 ? 1 : 0;
    case 'M':
        return plc_.MarkerBits.Get(n, b) == 1 ? 1 : 0;
    case 'S':
        return plc_.Memory.CellBit(Area::S, n, b);
    default:
        return 0;
    }
}

} // namespace quarel::ladder
