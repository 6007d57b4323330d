/*
 * Turns the bytes of a TD 200 message into one display line with its embedded numbers.
 * AppendMessage walks the message text and asks FormatEmbeddedValue at each byte whether a field
 * starts there; a field is replaced by blanks in the line, while its value is formatted by
 * ValueText at FieldWidth into OverlayBuffer, right-aligned on the field's last byte.
 * OverlayEmbeddedValues then lays the non-blank overlay characters onto LineBuffer. Editing an INT
 * or WORD value runs through EditedValue and the edge between ValueEditModeBefore and
 * ValueEditMode, and writes back to V memory when editing ends.
 */
#include "quarel/monitor/core/Td200EmbeddedValues.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/monitor/core/NumberText.h"

#include <array>

namespace quarel::monitor {

namespace {

enum Type { None = 0, Int = 1, Dint = 2, Word = 3, Dword = 4, Real = 5 };

// One divisor for each decimals value 0..7.
constexpr std::array<double, 8> Powers { 1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0, 10000000.0 };

bool IsShort(int type)
{
    return type == Int || type == Word;
}

// A whole number at `width`, or divided by 10^d with d decimals.
std::string Scaled(long long value, int decimals, int width)
{
    // For example an INT of -200 with 2 decimals gives "-2.00", padded to width 7 as "  -2.00".
    if (decimals == 0)
        return PadLeft(DecimalText(value), width);
    return PadLeft(
        FixedText(static_cast<double>(value) / Powers[static_cast<std::size_t>(decimals)], decimals), width);
}

} // namespace

int Td200EmbeddedValues::FieldWidth(int type, int decimals)
{
    // Sized to the widest value: INT "-32768" takes 6, one decimal adds the point (7), and from 5
    // decimals a leading "0." widens it ("-0.32768", 8).
    static constexpr std::array<int, 8> IntWidths { 6, 7, 7, 7, 7, 8, 9, 10 };
    static constexpr std::array<int, 8> WordWidths { 5, 6, 6, 6, 6, 7, 8, 9 };
    const auto d = static_cast<std::size_t>(decimals & 7);
    switch (type) {
    case Int:
        return IntWidths[d];
    case Word:
        return WordWidths[d];
    case Dint:
        return d == 0 ? 11 : 12;
    case Dword:
        return d == 0 ? 10 : 11;
    case Real:
        return 20;
    default:
        return 0;
    }
}

std::string Td200EmbeddedValues::ValueText(int type, int decimals, std::uint32_t raw, int shown)
{
    decimals &= 7;
    const int width = FieldWidth(type, decimals);
    switch (type) {
    case Int:
        // INT reads its sign from the 16-bit value: 0xFF38 (65336) gives -200.
        return Scaled(shown >= 32768 ? shown - 65536LL : shown, decimals, width);
    case Word:
        return Scaled(shown, decimals, width);
    case Dint:
        return Scaled(static_cast<std::int32_t>(raw), decimals, width);
    case Dword:
        return Scaled(static_cast<long long>(raw), decimals, width);
    case Real:
        // Exponent bits all set with the sign clear (infinity or NaN) show +INF; zero and positive
        // denormals show 0.
        if (raw >= 0x7F800000u && raw <= 0x7FFFFFFFu)
            return "                +INF";
        if (raw == 0xFF800000u)
            return "                -INF";
        if (raw <= 0x007FFFFFu || raw == 0x80000000u)
            return "                   0";
        return PadLeft(FixedText(engine::BitsToReal(raw), decimals), width);
    default:
        return {};
    }
}

int Td200EmbeddedValues::FormatEmbeddedValue(Td200Context& c, int index, int position)
{
    Td200DisplayState& d = c.D;
    d.EmbeddedValueFound = 0;
    const int notation = c.TextByte(index);
    // Any byte above 31 is an ordinary character; EmbeddedValueFound was cleared first so callers
    // see no field.
    if (notation > 31)
        return 0;
    d.EmbeddedValueFound = 1;
    const bool editable = (notation & 0x10) != 0;
    d.AckRequired = notation & 1;

    const int format = c.DataByte(index + 1);
    const int type = (format >> 4) & 7;
    const int decimals = format & 7;
    // A field of type none takes only the notation and format bytes and formats nothing.
    if (type == None)
        return 1;
    // EmbeddedValueFound stays 1 here, so AppendMessage runs onValue but, with 0 returned, copies
    // the notation byte as a character.
    if (type > Real)
        return 0;

    std::uint32_t raw = 0;
    const int size = IsShort(type) ? 2 : 4;
    // Most significant byte first: 0x12, 0x34 give 0x1234.
    for (int k = 0; k < size; ++k)
        raw = (raw << 8) | static_cast<std::uint32_t>(c.DataByte(index + 2 + k) & 0xFF);
    int shown = static_cast<int>(raw & 0xFFFFu);

    if (IsShort(type) && editable) {
        // One editing state for the whole display: the first editable value formatted after
        // ENTER takes the copy, and after the next ENTER the write-back.
        if (d.ValueEditMode == 1 && (d.ValueStepUp == 1 || d.ValueStepDown == 1)) {
            if (d.ValueStepUp == 1)
                ++d.EditedValue;
            if (d.ValueStepDown == 1)
                --d.EditedValue;
            if (type == Word && d.EditedValue < 0)
                d.EditedValue = 0;
            d.ValueStepUp = 0;
            d.ValueStepDown = 0;
        }
        // On the tick editing starts the copy replaces any step taken on that same tick.
        if (d.ValueEditMode == 1 && d.ValueEditModeBefore == 0)
            d.EditedValue = shown;
        // Only the low 16 bits are written back, high byte first, and notation bit 2 marks the
        // value as edited.
        if (d.ValueEditMode == 0 && d.ValueEditModeBefore == 1) {
            const auto edited = static_cast<std::uint32_t>(d.EditedValue);
            c.SetByte(index + 2, static_cast<int>((edited & 0xFF00u) >> 8));
            c.SetByte(index + 3, static_cast<int>(edited & 0xFFu));
            c.OrByte(index, 0x04);
        }
        d.ValueEditModeBefore = d.ValueEditMode;
        if (d.ValueEditMode == 1)
            shown = d.EditedValue;
    }

    const std::string text = ValueText(type, decimals, raw, shown);
    const int width = FieldWidth(type, decimals);
    // A short field occupies 4 bytes, a long one 6, so its last byte is position + 3 or + 5. An
    // INT at position 4 with width 6 fills places 2..7, reaching left over the characters before
    // the field.
    const int last = position + (IsShort(type) ? 3 : 5);
    for (int k = 0; k < width && k < static_cast<int>(text.size()); ++k) {
        const int at = last - (width - 1) + k;
        if (at >= 0 && at < Td200DisplayState::OverlaySize)
            d.OverlayBuffer[static_cast<std::size_t>(at)] = text[static_cast<std::size_t>(k)];
    }
    return IsShort(type) ? 3 : 5;
}

void Td200EmbeddedValues::OverlayEmbeddedValues(Td200Context& c)
{
    Td200DisplayState& d = c.D;
    std::string& line = d.LineBuffer;
    // Only non-blank characters are copied, so the padding of a value never covers message text to
    // its left.
    const auto lay = [&](int from, int to, int shift) {
        for (int k = from; k <= to; ++k) {
            const char ch = d.OverlayBuffer[static_cast<std::size_t>(k)];
            const auto at = static_cast<std::size_t>(k + shift);
            if (ch != ' ' && at < line.size())
                line[at] = ch;
        }
    };
    // A short message's values lie in places 0..19 of the overlay; on the second line they land 20
    // places further on, and a long message also lays places 20..39 at their own places.
    if (d.OverlayFirstLine == 1)
        lay(0, 19, 0);
    if (d.OverlaySecondLine == 1)
        lay(0, 19, 20);
    if (d.LongMessages == 1)
        lay(20, 39, 0);
}

void Td200EmbeddedValues::AppendMessage(Td200Context& c, int start, int length, int overlayFirst,
    int overlaySecond, const std::function<void(int index)>& onValue)
{
    Td200DisplayState& d = c.D;
    d.OverlayFirstLine = overlayFirst;
    d.OverlaySecondLine = overlaySecond;
    // Cleared for each message so values of the other line are not laid again.
    d.OverlayBuffer = Td200DisplayState::BlankOverlay();
    std::string line;
    if (start >= 0) {
        for (int k = 0; k < length;) {
            // Read before formatting, since an ordinary character is copied as it is.
            const int character = c.TextByte(start + k);
            const int more = FormatEmbeddedValue(c, start + k, k);
            if (d.EmbeddedValueFound == 1 && onValue)
                onValue(start + k);
            if (d.EmbeddedValueFound == 1 && more > 0) {
                // The whole field becomes blanks, e.g. 4 for an INT, which the overlay then fills
                // with the value's characters.
                line.append(static_cast<std::size_t>(more) + 1, ' ');
                k += more + 1;
            } else {
                line.push_back(static_cast<char>(character));
                ++k;
            }
        }
    }
    // A field that runs past the line's end is cut there.
    line.resize(static_cast<std::size_t>(length), ' ');
    d.LineBuffer += line;
    OverlayEmbeddedValues(c);
}

} // namespace quarel::monitor
