#include "morvane/scene/ElementParams.h"

#include <algorithm>
#include <cstdio>

namespace morvane::scene {

namespace {

struct FieldPlace {
    int first;
    int width;
};

constexpr std::array<FieldPlace, ElementParamCount> Places = { {
    { 1, 3 },
    { 5, 3 },
    { 9, 3 },
    { 13, 1 },
    { 15, 3 },
    { 19, 1 },
    { 21, 1 },
} };

} // namespace

std::string FormatElementParams(const ElementParamFields& fields)
{
    ElementParamFields fitted {};
    for (int k = 0; k < ElementParamCount; ++k) {
        const bool wide = Places[static_cast<std::size_t>(k)].width == 3;
        fitted[static_cast<std::size_t>(k)]
            = std::clamp(fields[static_cast<std::size_t>(k)], wide ? -99 : 0, wide ? 999 : 9);
    }
    char text[32];
    std::snprintf(text, sizeof text, ".%3d.%3d.%3d.%1d.%3d.%1d.%1d", fitted[0], fitted[1], fitted[2],
        fitted[3], fitted[4], fitted[5], fitted[6]);
    return text;
}

int ReadElementParam(std::string_view text, int field)
{
    if (field < 1 || field > ElementParamCount)
        return 0;
    const FieldPlace place = Places[static_cast<std::size_t>(field - 1)];
    std::string chars;
    for (int i = 0; i < place.width; ++i) {
        const std::size_t at = static_cast<std::size_t>(place.first + i);
        chars += at < text.size() ? text[at] : ' ';
    }
    std::size_t pos = 0;
    while (pos < chars.size() && (chars[pos] == ' ' || (chars[pos] >= '\t' && chars[pos] <= '\r')))
        ++pos;
    bool negative = false;
    if (pos < chars.size() && (chars[pos] == '+' || chars[pos] == '-')) {
        negative = chars[pos] == '-';
        ++pos;
    }
    int value = 0;
    while (pos < chars.size() && chars[pos] >= '0' && chars[pos] <= '9')
        value = value * 10 + (chars[pos++] - '0');
    return negative ? -value : value;
}

ElementParamFields ReadElementParams(std::string_view text)
{
    ElementParamFields fields {};
    for (int k = 1; k <= ElementParamCount; ++k)
        fields[static_cast<std::size_t>(k - 1)] = ReadElementParam(text, k);
    return fields;
}

} // namespace morvane::scene
