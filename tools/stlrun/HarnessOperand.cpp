/*
 * Turns operand names from the command line into a kind, an area and an address, and reads or
 * writes that operand in the engine's state. Parse matches the upper-cased text against a table of
 * prefixes and reads the decimal address after it. Print and Set then clamp the address and go
 * through the engine's bit images, memory cells, timer and counter tables, reader and store.
 * ParseValue reads numbers and ParseSet reads the OPERAND=VALUE@TICK form of a set.
 */
#include "tools/stlrun/HarnessOperand.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandStore.h"

#include <cctype>

namespace stlrun {

using namespace quarel::engine;

namespace {

// Decimal digits only; numbers too long to be an address stay far outside every area.
std::optional<std::int64_t> ParseNumber(std::string_view text)
{
    // Twelve digits at most keep the value below 10^12, so the loop cannot overflow int64.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int Clamp(std::int64_t n)
{
    // ParseNumber never gives a negative, so only the upper side is clamped before the narrowing
    // cast: VB5000000 is read at 1000000.
    return n > 1000000 ? 1000000 : static_cast<int>(n);
}

} // namespace

// An optional sign, then an optional 16# prefix, then the digits gathered unsigned: "-16#FF" gives
// base 16, value 255 and result -255.
std::optional<std::int64_t> ParseValue(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with("16#")) {
        base = 16;
        text.remove_prefix(3);
    }
    // A sign or prefix with nothing after it fails, so "-" and "16#" alone give nothing.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
            digit = std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        else
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // Sixteen hex digits fill all 64 bits, and the cast then wraps: 16#FFFFFFFFFFFFFFFF gives -1.
    const auto signedValue = static_cast<std::int64_t>(value);
    return negative ? -signedValue : signedValue;
}

std::optional<HarnessOperand> HarnessOperand::Parse(std::string_view text)
{
    // Matching ignores case: "vw100" names VW100.
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string_view t = upper;

    struct Prefix {
        std::string_view Text;
        Kind What;
        Area Where;
    };
    // Longest prefixes first, so SMB is not taken for S and AIW not for AC.
    static constexpr Prefix Prefixes[] = {
        { "SMB", Kind::Byte, Area::SM },
        { "SMW", Kind::Word, Area::SM },
        { "SMD", Kind::Dword, Area::SM },
        { "AIW", Kind::Word, Area::AIW },
        { "AQW", Kind::Word, Area::AQW },
        { "SM", Kind::Bit, Area::SM },
        { "IB", Kind::Byte, Area::I },
        { "QB", Kind::Byte, Area::Q },
        { "MB", Kind::Byte, Area::M },
        { "VB", Kind::Byte, Area::V },
        { "LB", Kind::Byte, Area::L },
        { "SB", Kind::Byte, Area::S },
        { "IW", Kind::Word, Area::I },
        { "QW", Kind::Word, Area::Q },
        { "MW", Kind::Word, Area::M },
        { "VW", Kind::Word, Area::V },
        { "LW", Kind::Word, Area::L },
        { "SW", Kind::Word, Area::S },
        { "ID", Kind::Dword, Area::I },
        { "QD", Kind::Dword, Area::Q },
        { "MD", Kind::Dword, Area::M },
        { "VD", Kind::Dword, Area::V },
        { "LD", Kind::Dword, Area::L },
        { "SD", Kind::Dword, Area::S },
        { "AC", Kind::Dword, Area::AC },
        { "HC", Kind::Dword, Area::HC },
        { "I", Kind::Bit, Area::I },
        { "Q", Kind::Bit, Area::Q },
        { "M", Kind::Bit, Area::M },
        { "V", Kind::Bit, Area::V },
        { "L", Kind::Bit, Area::L },
        { "T", Kind::Timer, Area::V },
        { "C", Kind::Counter, Area::V },
    };
    // The first entry whose prefix matches decides, with no fallback to a shorter one: "SMX"
    // matches SM, finds no dot and fails.
    for (const Prefix& p : Prefixes) {
        if (!t.starts_with(p.Text))
            continue;
        std::string_view rest = t.substr(p.Text.size());
        HarnessOperand op;
        op.kind_ = p.What;
        op.area_ = p.Where;
        // Bits need BYTE.BIT, both decimal: Q0.1 gives byte 0, bit 1. The bit is not range-checked
        // here.
        if (p.What == Kind::Bit) {
            const std::size_t dot = rest.find('.');
            if (dot == std::string_view::npos)
                return std::nullopt;
            const auto byte = ParseNumber(rest.substr(0, dot));
            const auto bit = ParseNumber(rest.substr(dot + 1));
            if (!byte || !bit)
                return std::nullopt;
            op.number_ = *byte;
            op.bit_ = *bit;
            return op;
        }
        // The whole rest must be a decimal number, so T37 gives 37 and "VW1X" fails.
        const auto number = ParseNumber(rest);
        if (!number)
            return std::nullopt;
        op.number_ = *number;
        return op;
    }
    return std::nullopt;
}

std::string HarnessOperand::Print(PlcState& s) const
{
    const int n = Clamp(number_);
    // I, Q and M bits come from the engine's bit images and other bit areas from the memory cells.
    // Timers and counters print their current value, a blank, then their done flag.
    switch (kind_) {
    case Kind::Bit: {
        const int bit = Clamp(bit_);
        int value = 0;
        switch (area_) {
        case Area::I:
            value = s.ProcessInputBits.Get(n, bit);
            break;
        case Area::Q:
            value = s.ProcessOutputBits.Get(n, bit);
            break;
        case Area::M:
            value = s.MarkerBits.Get(n, bit);
            break;
        default:
            value = s.Memory.CellBit(area_, n, bit);
            break;
        }
        return std::to_string(value);
    }
    case Kind::Timer: {
        const TimerEntry t = s.Timers.Get(n);
        return std::to_string(t.Current) + " " + std::to_string(t.Done);
    }
    case Kind::Counter: {
        const CounterEntry c = s.Counters.Get(n);
        return std::to_string(c.Current) + " " + std::to_string(c.Done);
    }
    default:
        break;
    }
    // Bytes, words and double words end up here. Bytes and words are masked and print unsigned, so
    // a raw 0x1FFFF word prints 65535. Double words print signed, so 0xFFFFFFFF prints -1.
    const int width = kind_ == Kind::Byte ? 1 : kind_ == Kind::Word ? 2 : 4;
    const std::uint32_t raw = OperandReader(s).ReadLocation(Location::Cells(area_, n, false), width);
    if (width == 1)
        return std::to_string(raw & 0xFFu);
    if (width == 2)
        return std::to_string(raw & 0xFFFFu);
    return std::to_string(static_cast<std::int32_t>(raw));
}

void HarnessOperand::Set(PlcState& s, std::int64_t value) const
{
    const int n = Clamp(number_);
    // The value is cut to its low 32 bits: -1 becomes 0xFFFFFFFF and 16#100000000 becomes 0.
    const auto pattern = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value));
    OperandStore store(s);
    switch (kind_) {
    case Kind::Bit: {
        const int bit = Clamp(bit_);
        // Any non-zero value sets the bit: 5 writes 1.
        const int on = value != 0 ? 1 : 0;
        if (area_ == Area::I) {
            s.InputSwitchImage.Set(n, bit, on);
            return;
        }
        BitOperand op;
        op.Byte = n;
        op.Bit = bit;
        switch (area_) {
        case Area::Q:
            op.Where = BitArea::Q;
            break;
        case Area::M:
            op.Where = BitArea::M;
            break;
        case Area::SM:
            op.Where = BitArea::SM;
            break;
        case Area::V:
            op.Where = BitArea::V;
            break;
        case Area::L:
            op.Where = BitArea::L;
            break;
        // Parse makes bit operands only in I, Q, M, SM, V and L, so any other area lands here and
        // is left unchanged.
        default:
            return;
        }
        op.Write(s, on);
        return;
    }
    case Kind::Byte:
        if (area_ == Area::I) {
            if (MemoryImage::Holds(Area::I, n))
                s.InputSwitchImage.Explode(n, static_cast<int>(pattern & 0xFFu));
            return;
        }
        store.WriteLocation(Location::Cells(area_, n, false), 1, pattern);
        return;
    case Kind::Word:
        store.WriteLocation(Location::Cells(area_, n, false), 2, pattern);
        return;
    case Kind::Dword:
        store.WriteLocation(Location::Cells(area_, n, false), 4, pattern);
        return;
    // Timers and counters take a two-byte write at their own locations, so T37=5 writes 5 there.
    case Kind::Timer:
        store.WriteLocation(Location::OfTimer(n, false), 2, pattern);
        return;
    case Kind::Counter:
        store.WriteLocation(Location::OfCounter(n, false), 2, pattern);
        return;
    }
}

std::optional<SetRequest> ParseSet(std::string_view text, std::string_view unit, std::string& error)
{
    const std::string value(text);
    const std::size_t equals = value.find('=');
    // The last '@' is used, and it must follow the '=': "VW0=1@3" splits into operand VW0, value
    // "1" and tick "3".
    const std::size_t at = value.rfind('@');
    if (equals == std::string::npos || at == std::string::npos || at < equals) {
        error = "bad --set " + value + " (OPERAND=VALUE@" + std::string(unit) + ")";
        return std::nullopt;
    }
    const auto operand = HarnessOperand::Parse(value.substr(0, equals));
    if (!operand) {
        error = "unknown operand " + value.substr(0, equals);
        return std::nullopt;
    }
    const auto v = ParseValue(value.substr(equals + 1, at - equals - 1));
    const std::string tickText = value.substr(at + 1);
    const auto tick = ParseValue(tickText);
    // The tick must also be plain digits, so "+3", "16#3" and "-1" fail, and 0 fails as below 1.
    if (!v || !tick || *tick < 1 || tickText.find_first_not_of("0123456789") != std::string::npos) {
        error = "bad --set " + value + " (OPERAND=VALUE@" + std::string(unit) + ")";
        return std::nullopt;
    }
    return SetRequest { *operand, *v, *tick };
}

} // namespace stlrun
