/*
 * Reads a status-table address text into its kind, form, area, number, bit and width code.
 * Incomplete texts are caught first by exact match. Then come the forms with letters of their own
 * (T, C, HC, AC, AI/AIW, AQ/AQW), then each area of Limits with a B, W or D size letter, and last
 * its bare letters for a bit. The first prefix followed by a digit decides. Its number is read up
 * to the first '.' and checked against that form's inclusive upper limit. IsForceable then judges
 * the result by its form and area.
 */
#include "quarel/monitor/core/StatusAddress.h"

#include <array>
#include <climits>
#include <string>

namespace quarel::monitor {

using engine::Area;

namespace {

// Number ranges (inclusive upper limits) of the bit and byte, word and double-word forms.
struct AreaLimits {
    Area Where;
    char Letter; // '\0' for SM
    // Also bounds the byte number of a bit address of the area.
    int Byte;
    int Word;
    int Dword;
};

// V bits and bytes stop at 10230 while V words reach 10238. L words and double words stop
// where their last byte is still L63.
constexpr std::array<AreaLimits, 7> Limits { {
    { Area::V, 'V', 10230, 10238, 10236 },
    { Area::L, 'L', 63, 62, 60 },
    { Area::I, 'I', 7, 6, 4 },
    { Area::Q, 'Q', 7, 6, 4 },
    { Area::M, 'M', 31, 30, 28 },
    { Area::SM, '\0', 194, 193, 191 },
    { Area::S, 'S', 31, 30, 28 },
} };

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// atol over text[first, last): blanks, a sign, digits; stops at the int limits.
int ParseDecimal(std::string_view text, std::size_t first, std::size_t last)
{
    std::size_t i = first;
    // Only spaces are skipped, so a leading tab ends the number at once with 0.
    while (i < last && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < last && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    // The value is clamped at INT_MAX + 1, so more digits cannot overflow long long. Negated, that
    // limit is INT_MIN exactly, so "-99999999999" gives INT_MIN while "99999999999" gives INT_MAX.
    for (; i < last && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value);
}

bool IsIncomplete(std::string_view text)
{
    // Only exact matches count: "V" is incomplete, but "V1" and "VX" are not.
    static constexpr std::array<std::string_view, 39> Texts { "", "V", "L", "I", "Q", "M", "S", "T", "C", "A",
        "H", "VB", "VW", "VD", "LB", "LW", "LD", "IB", "IW", "ID", "QB", "QW", "QD", "MB", "MW", "MD", "SB",
        "SW", "SD", "SM", "AC", "HC", "AI", "AQ", "SMB", "SMW", "SMD", "AIW", "AQW" };
    for (std::string_view t : Texts)
        if (text == t)
            return true;
    return false;
}

// The text begins with `prefix` and a digit follows it.
bool Begins(std::string_view text, std::string_view prefix)
{
    // Checking the size first keeps text[prefix.size()] in bounds. "VB10" begins with "VB", but
    // "VBX" and "VB" do not.
    return text.size() > prefix.size() && text.starts_with(prefix) && IsDigit(text[prefix.size()]);
}

StatusAddress Valid(StatusForm form, int width, int number)
{
    StatusAddress a;
    // Area keeps its default V; the area forms set it after the call.
    a.Kind = StatusAddressKind::Valid;
    a.Form = form;
    a.WidthCode = width;
    a.Number = number;
    return a;
}

StatusAddress Invalid()
{
    StatusAddress a;
    a.Kind = StatusAddressKind::Invalid;
    return a;
}

StatusAddress Numbered(std::string_view text, std::string_view prefix, StatusForm form, int width, int last)
{
    // The number stops at the first '.' or non-digit, so "T5.3" and "T5X" are both timer 5, while
    // "T256" is beyond 255 and invalid.
    const int n = ParseByteNumber(text, static_cast<int>(prefix.size()));
    return n >= 0 && n <= last ? Valid(form, width, n) : Invalid();
}

} // namespace

bool StatusAddress::IsForceable() const
{
    using engine::Area;
    // Forms not named here, None, HighSpeedCounter and Accumulator, are never forceable.
    switch (Form) {
    case StatusForm::Bit:
        return this->Area == Area::I || this->Area == Area::Q;
    case StatusForm::Byte:
    case StatusForm::Word:
    case StatusForm::Dword:
        return this->Area == Area::V || this->Area == Area::I || this->Area == Area::Q
            || this->Area == Area::M;
    case StatusForm::Timer:
    case StatusForm::Counter:
    case StatusForm::AnalogInput:
    case StatusForm::AnalogOutput:
        return true;
    default:
        return false;
    }
}

int ParseByteNumber(std::string_view text, int start)
{
    // A start outside the text reads as 0, the same as text without a digit.
    if (start < 0 || static_cast<std::size_t>(start) >= text.size())
        return 0;
    // For "V10.3" from 1 the number runs over "10", up to the '.'.
    const std::size_t point = text.find('.', static_cast<std::size_t>(start));
    return ParseDecimal(
        text, static_cast<std::size_t>(start), point == std::string_view::npos ? text.size() : point);
}

int ParseBitNumber(std::string_view text)
{
    // For "V10.3" this gives 3. "V10" has no '.' and so names bit 0 of byte 10.
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return 0;
    return ParseDecimal(text, point + 1, text.size());
}

StatusAddress ClassifyStatusAddress(std::string_view text)
{
    // The default StatusAddress has Kind Incomplete and Form None.
    if (IsIncomplete(text))
        return {};

    // Forms with letters of their own; only one of them can be followed by a digit.
    if (Begins(text, "T"))
        return Numbered(text, "T", StatusForm::Timer, 3, 255);
    if (Begins(text, "C"))
        return Numbered(text, "C", StatusForm::Counter, 3, 255);
    if (Begins(text, "HC"))
        return Numbered(text, "HC", StatusForm::HighSpeedCounter, 8, 5);
    if (Begins(text, "AC"))
        return Numbered(text, "AC", StatusForm::Accumulator, 8, 3);
    for (std::string_view prefix : { "AIW", "AI" })
        if (Begins(text, prefix))
            return Numbered(text, prefix, StatusForm::AnalogInput, 4, 33);
    for (std::string_view prefix : { "AQW", "AQ" })
        if (Begins(text, prefix))
            return Numbered(text, prefix, StatusForm::AnalogOutput, 4, 30);

    for (const AreaLimits& limits : Limits) {
        // A letter of '\0' marks SM, whose prefix has two letters.
        const std::string letters = limits.Letter ? std::string(1, limits.Letter) : std::string("SM");
        // Bytes, words and double words.
        for (const char size : { 'B', 'W', 'D' }) {
            const std::string prefix = letters + size;
            if (!Begins(text, prefix))
                continue;
            const StatusForm form = size == 'B' ? StatusForm::Byte
                : size == 'W'                   ? StatusForm::Word
                                                : StatusForm::Dword;
            // "VW100", for example, is a Word of width 4 checked against V's word limit of 10238.
            const int width = size == 'B' ? 2 : size == 'W' ? 4 : 8;
            const int last = size == 'B' ? limits.Byte : size == 'W' ? limits.Word : limits.Dword;
            StatusAddress a = Numbered(text, prefix, form, width, last);
            // The area is set on an invalid result too, so an out-of-range "VB20000" is Invalid
            // with Area V.
            a.Area = limits.Where;
            return a;
        }
        // Bits.
        if (Begins(text, letters)) {
            const int n = ParseByteNumber(text, static_cast<int>(letters.size()));
            // The byte is checked before the bit. "L64.0" fails on its byte, while "L5.9" has its
            // byte in range but bit 9 is invalid, so it is Invalid with LBitByteInRange set.
            const bool byteInRange = n >= 0 && n <= limits.Byte;
            StatusAddress a = Invalid();
            if (byteInRange) {
                const int b = ParseBitNumber(text);
                if (b >= 0 && b <= 7) {
                    a = Valid(StatusForm::Bit, 1, n);
                    a.Bit = b;
                }
            }
            a.Area = limits.Where;
            a.LBitByteInRange = limits.Where == Area::L && byteInRange;
            return a;
        }
    }
    // Nothing matched, as for "X5" or "V-1", where no digit follows the letters.
    return Invalid();
}

} // namespace quarel::monitor
