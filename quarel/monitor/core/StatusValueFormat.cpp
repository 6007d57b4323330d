/*
 * Turns a row's evaluated integer into its display text and lists the format labels each width
 * offers. FormatStatusValue dispatches on the width code: bits print directly, byte, word and
 * double-word values go to FormatRun, and timers and counters split their packed value into the
 * current value and the done bit first. Every non-empty result starts with the same six-blank
 * lead. A label that is not handled for the width gives the empty text; width 1 ignores the label.
 */
#include "quarel/monitor/core/StatusValueFormat.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/monitor/core/NumberText.h"

#include <cstdint>

namespace quarel::monitor {

namespace {

constexpr std::string_view Lead = "      ";

// One character of the ASCII format, as UTF-8: bytes taken as Latin-1; control codes, which
// the edit cannot show, as a blank.
std::string AsciiCharacter(int byte)
{
    const auto c = static_cast<unsigned>(byte) & 0xFFu;
    // C0 and C1 control codes show as a blank.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return " ";
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    std::string text;
    // Two-byte UTF-8 for a Latin-1 code; for example, 0xE9 gives 0xC3 0xA9.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
    return text;
}

// "2#" and four binary digits for each of the first `digits` characters of the hex text.
std::string BinaryText(std::uint32_t value, int digits)
{
    const std::string hex = HexText(value, digits);
    std::string text = "2#";
    for (int i = 0; i < digits && i < static_cast<int>(hex.size()); ++i) {
        const char h = hex[static_cast<std::size_t>(i)];
        // Uppercase hex digit to its value; for example, 'A' gives 10 and prints 1010.
        const int nibble = h <= '9' ? h - '0' : h - 'A' + 10;
        for (int bit = 3; bit >= 0; --bit)
            text += ((nibble >> bit) & 1) ? '1' : '0';
    }
    return text;
}

// The byte, word and double-word formats; `digits` is 2, 4 or 8.
std::string FormatRun(int value, std::string_view label, int digits)
{
    const auto u = static_cast<std::uint32_t>(value);
    const std::string lead(Lead);
    if (label == FormatSigned) {
        long long v = value;
        // Sign applied at the run's width: byte 200 gives -56 and word 40000 gives -25536; a
        // double word is already signed as an int.
        if (digits == 2 && v >= 128)
            v -= 256;
        else if (digits == 4 && v >= 32768)
            v -= 65536;
        return lead + DecimalText(v);
    }
    if (label == FormatUnsigned)
        return lead + DecimalText(digits == 8 ? static_cast<long long>(u) : static_cast<long long>(value));
    if (label == FormatHex)
        return lead + "16#" + HexText(u, digits);
    if (label == FormatBinary)
        return lead + BinaryText(u, digits);
    // Offered for double words only.
    if (label == FormatReal && digits == 8)
        return lead + engine::RealText(u);
    if (label == FormatAscii) {
        std::string text = lead + "'";
        // One character per byte, most significant first; a word gives two characters.
        for (int k = digits / 2 - 1; k >= 0; --k)
            text += AsciiCharacter(static_cast<int>((u >> (8 * k)) & 0xFFu));
        return text + "'";
    }
    return {};
}

} // namespace

std::vector<std::string> StatusFormatEntries(int widthCode)
{
    const auto list = [](std::initializer_list<std::string_view> labels) {
        return std::vector<std::string>(labels.begin(), labels.end());
    };
    switch (widthCode) {
    case 1:
        return list({ FormatBit });
    case 8:
        return list({ FormatSigned, FormatUnsigned, FormatHex, FormatBinary, FormatReal, FormatAscii });
    case 3:
        return list({ FormatSigned, FormatUnsigned, FormatHex, FormatBinary, FormatAscii, FormatBit });
    default:
        return list({ FormatSigned, FormatUnsigned, FormatHex, FormatBinary, FormatAscii });
    }
}

std::string FormatStatusValue(int value, std::string_view label, int widthCode)
{
    const std::string lead(Lead);
    switch (widthCode) {
    case 1:
        return lead + "2#" + DecimalText(value);
    case 2:
    case 4:
    case 8:
        return FormatRun(value, label, widthCode);
    case 3: {
        if (label == FormatBit)
            return lead + "2#" + DecimalText(value & 1);
        // The part above the done byte; for example, 76801 gives 300.
        const int current = value >> 8;
        const auto u = static_cast<std::uint32_t>(current);
        if (label == FormatSigned)
            return lead + DecimalText(current >= 32768 ? current - 65536LL : current);
        if (label == FormatUnsigned)
            return lead + DecimalText(current);
        if (label == FormatHex)
            return lead + "16#" + HexText(u, 4);
        if (label == FormatBinary)
            return lead + BinaryText(u, 4);
        if (label == FormatAscii)
            return lead + "'" + AsciiCharacter(static_cast<int>((u >> 8) & 0xFF))
                + AsciiCharacter(static_cast<int>(u & 0xFF)) + "'";
        return {};
    }
    default:
        return {};
    }
}

} // namespace quarel::monitor
