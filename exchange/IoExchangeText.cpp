/*
 * Turns an IoImage into fixed-column clipboard text and reads a peer's text back by column.
 * WriteFields lays down the tag and then each value in a field of fixed width, cutting any value
 * that would not fit to its low bits, so every column stays where the header says. Each reader
 * first cuts the peer text to at most 271 characters and checks the tag, then pulls each field
 * with ReadField at its column. The RUN digit at column 260 is what tells a Morvane text apart
 * from a Quarel one.
 */
#include "exchange/IoExchangeText.h"

#include <cstdint>
#include <cstdio>

namespace exchange {

namespace {

// Values 0..255 stay as they are; any other value keeps only its low 8 bits, so -1 becomes 255 and
// 300 becomes 44, and " %3d" always writes exactly 4 characters.
int FitByte(int value)
{
    return (value >= 0 && value <= 255) ? value : static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFu);
}

// The range -9999..99999 is exactly what fits in 5 characters. Anything outside it is cut to its
// low 16 bits (0..65535), so 100000 becomes 34464 and -10000 becomes 55536.
int FitWord(int value)
{
    return (value >= -9999 && value <= 99999) ? value
                                              : static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

// The 16-byte buffer holds a blank and any int. A failed snprintf (n <= 0) appends nothing.
void AppendField(std::string& text, const char* format, int value)
{
    char field[16];
    const int n = std::snprintf(field, sizeof field, format, value);
    if (n > 0)
        text.append(field, static_cast<std::size_t>(n));
}

// The length is 3 + 8*4 + 16*6 + 8*4 + 16*6 = 259, so input byte i starts at 3 + 4i + 1, which is
// InputByteColumn(i). The reserve of 261 leaves room for the RUN suffix.
std::string WriteFields(const IoImage& image)
{
    std::string text(Tag);
    text.reserve(MorvaneTextLength);
    for (int v : image.InputBytes)
        AppendField(text, " %3d", FitByte(v));
    for (int v : image.AnalogInputs)
        AppendField(text, " %5d", FitWord(v));
    for (int v : image.OutputBytes)
        AppendField(text, " %3d", FitByte(v));
    for (int v : image.AnalogOutputs)
        AppendField(text, " %5d", FitWord(v));
    return text;
}

// A text shorter than the tag yields a shorter substring, so the comparison fails.
bool HasTag(std::string_view text)
{
    return text.substr(0, Tag.size()) == Tag;
}

std::string_view Bounded(std::string_view text)
{
    return text.substr(0, MaxPeerTextLength);
}

} // namespace

// A column at or past the end reads 0. substr clips the width at the end of the text, so a field
// cut short reads the digits that are there, and " -42" reads as -42.
int ReadField(std::string_view text, int column, int width)
{
    if (column < 0 || width <= 0 || static_cast<std::size_t>(column) >= text.size())
        return 0;
    std::string_view field = text.substr(static_cast<std::size_t>(column), static_cast<std::size_t>(width));
    std::size_t pos = 0;
    while (pos < field.size() && (field[pos] == ' ' || (field[pos] >= '\t' && field[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < field.size() && (field[pos] == '+' || field[pos] == '-')) {
        negative = field[pos] == '-';
        ++pos;
    }
    int value = 0; // at most 5 digits: cannot overflow
    while (pos < field.size() && field[pos] >= '0' && field[pos] <= '9') {
        value = value * 10 + (field[pos] - '0');
        ++pos;
    }
    return negative ? -value : value;
}

std::string WriteQuarelText(const IoImage& image)
{
    return WriteFields(image);
}

// The blank puts the digit at index 259 + 1 = 260, which is RunDigitColumn.
std::string WriteMorvaneText(const IoImage& image, bool run)
{
    std::string text = WriteFields(image);
    text += run ? " 1" : " 0";
    return text;
}

std::optional<MorvaneFields> ReadMorvaneText(std::string_view peerText)
{
    const std::string_view text = Bounded(peerText);
    if (!HasTag(text))
        return std::nullopt;
    MorvaneFields fields;
    for (int i = 0; i < IoByteCount; ++i)
        fields.InputBytes[i] = ReadField(text, InputByteColumn(i), 3) & 0xFF;
    for (int k = 0; k < IoWordCount; ++k)
        fields.AnalogInputs[k] = ReadField(text, AnalogInputColumn(k), 5);
    // A text of 260 characters or fewer leaves RunRequest empty, and so does any character there
    // other than '0' or '1'.
    if (text.size() > static_cast<std::size_t>(RunDigitColumn)) {
        const char digit = text[RunDigitColumn];
        if (digit == '1')
            fields.RunRequest = true;
        else if (digit == '0')
            fields.RunRequest = false;
    }
    return fields;
}

// The output fields are taken as read, with no masking.
std::optional<QuarelFields> ReadQuarelText(std::string_view peerText)
{
    const std::string_view text = Bounded(peerText);
    if (!HasTag(text))
        return std::nullopt;
    QuarelFields fields;
    for (int i = 0; i < IoByteCount; ++i)
        fields.OutputBytes[i] = ReadField(text, OutputByteColumn(i), 3);
    for (int k = 0; k < IoWordCount; ++k)
        fields.AnalogOutputs[k] = ReadField(text, AnalogOutputColumn(k), 5);
    // A 0 or 1 at column 260 marks the text as Morvane's own, so the input bytes are not reported
    // as read by Quarel.
    const bool runDigit = text.size() > static_cast<std::size_t>(RunDigitColumn)
        && (text[RunDigitColumn] == '0' || text[RunDigitColumn] == '1');
    if (!runDigit) {
        // Quarel's text carries its input bytes at the same columns as Morvane's.
        std::array<int, IoByteCount> inputs {};
        for (int i = 0; i < IoByteCount; ++i)
            inputs[i] = ReadField(text, InputByteColumn(i), 3) & 0xFF;
        fields.InputsRead = inputs;
    }
    return fields;
}

} // namespace exchange
