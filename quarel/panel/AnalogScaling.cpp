/*
 * Converts between the panel's 0..4095 scroll positions and analog values: readout texts and AIW
 * words for inputs by range code, and bar positions and texts for output words. Input ranges come
 * from a fixed table looked up by code. Outputs are handled per range, 10 or 20, using the word's
 * low 16 bits.
 */
#include "quarel/panel/AnalogScaling.h"

#include <cstdio>

namespace quarel::panel {

namespace {

struct InputRange {
    int Code;
    const char* Format;
    double Factor;
    bool Bipolar;
};

// The factors are those the readouts were always computed with, so the last digit agrees.
constexpr InputRange InputRanges[] = {
    { 50, "%2.2fmV", 0.012208, false },
    { 100, "%2.2fmV", 0.024415, false },
    { 500, "%2.2fmV", 0.122071, false },
    { 1000, "%2.2fV", 0.000245, false },
    { 5000, "%2.2fV", 0.001221, false },
    { 10000, "%2.2fV", 0.002442, false },
    { 20, "%2.2fmA", 0.004883, false },
    { -25, "%2.2fmV", 0.006104, true },
    { -50, "%2.2fmV", 0.012208, true },
    { -100, "%2.2fmV", 0.024415, true },
    { -250, "%2.2fmV", 0.061045, true },
    { -500, "%2.2fmV", 0.122071, true },
    { -1000, "%2.2fV", 0.000245, true },
    { -2500, "%2.2fV", 0.000611, true },
    { -5000, "%2.2fV", 0.001221, true },
    { -10000, "%2.2fV", 0.002442, true },
};

// This is a linear search; an unknown code gives null, which the callers show as "0".
const InputRange* FindRange(int code)
{
    for (const InputRange& range : InputRanges)
        if (range.Code == code)
            return &range;
    return nullptr;
}

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Integer division rounding down, also below zero.
int FloorDiv(int value, int divisor)
{
    // For -17 / 16, q is -1 and the remainder is not 0, so the result is -2.
    const int q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

int Pattern(int word)
{
    // Only the low 16 bits are kept, so -1 becomes 65535.
    return word & 0xFFFF;
}

} // namespace

std::string AnalogScaling::InputReadout(int rangeCode, int position)
{
    const InputRange* range = FindRange(rangeCode);
    if (!range)
        return "0";
    // Bipolar ranges count from the middle at twice the factor: range -10000 at 4095 gives 2047 x
    // 0.002442 x 2, about 9.998, printed as 10.00V.
    const double value
        = range->Bipolar ? (position - MiddlePosition) * range->Factor * 2 : position * range->Factor;
    return Printed(range->Format, value);
}

int AnalogScaling::InputWord(int rangeCode, int position)
{
    // Unipolar 4095 gives 32760; bipolar 0 gives -32768 and 4095 gives 32752.
    return rangeCode > 0 ? position * 8 : (position - MiddlePosition) * 16;
}

std::string AnalogScaling::InputZeroText(int rangeCode)
{
    const InputRange* range = FindRange(rangeCode);
    return range ? Printed(range->Format, 0.0) : "0";
}

OutputDisplay AnalogScaling::XpOutput(int outputRange, int word)
{
    const int v = Pattern(word);
    // Patterns from 32768 up, the negative words, show 0.
    const bool inRange = v < 32768;
    switch (outputRange) {
    case 20:
        // For v = 32000 the bar is 4000 and the text is 2000 x 0.009764 = 19.53mA.
        return { true, inRange ? v / 8 : 0, Printed("%2.2fmA", inRange ? (v / 16) * 0.009764 : 0.0) };
    case 10:
        return { true, inRange ? v / 8 : 0, Printed("%2.2fV", inRange ? (v / 16) * 0.004882 : 0.0) };
    default:
        return { false, 0, "0.00V" };
    }
}

OutputDisplay AnalogScaling::ModuleOutput(int outputRange, int word)
{
    const int v = Pattern(word);
    switch (outputRange) {
    case 20:
        return { true, v / 8, Printed("%2.2fmA", (v / 16) * 0.009764) };
    case 10: {
        // Bipolar: 0 stands in the middle of the bar.
        const int bar = v < 32768 ? (v + 32760) / 16 : (v - 32760) / 16;
        const int signedWord = v < 32768 ? v : v - 65536;
        return { true, bar, Printed("%2.2fV", FloorDiv(signedWord, 16) * 0.004882) };
    }
    default:
        return { false, 0, "0.00V" };
    }
}

} // namespace quarel::panel
