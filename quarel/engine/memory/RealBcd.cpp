/*
 * Converts between reals and 32-bit patterns by field arithmetic, and between integers and
 * four-digit BCD by way of printed text.
 */
#include "quarel/engine/memory/RealBcd.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quarel::engine {

double BitsToReal(std::uint32_t pattern)
{
    if (pattern == 0)
        return 0.0;
    const int exponent = static_cast<int>((pattern >> 23) & 0xFFu) - 127;
    const double mantissa = 1.0 + static_cast<double>(pattern & 0x7FFFFFu) / 8388608.0;
    const double magnitude = std::ldexp(mantissa, exponent);
    return (pattern & 0x80000000u) ? -magnitude : magnitude;
}

std::uint32_t RealToBits(double value)
{
    if (std::isnan(value) || value == 0.0)
        return 0;
    std::uint32_t sign = 0;
    if (value < 0) {
        sign = 0x80000000u;
        value = -value;
    }
    // An infinite double also lands here and gives the infinity pattern.
    if (value >= 0x1p128)
        return sign | 0x7F800000u;
    int binaryExponent = 0;
    // Example: 1.0 gives fraction 0.5 and exponent 1, so k is 0, the mantissa is 1.0 and the
    // pattern is 0x3F800000.
    const double fraction = std::frexp(value, &binaryExponent); // value = fraction * 2^e, 0.5 <= fraction < 1
    const int k = binaryExponent - 1;
    if (k < -126)
        return sign | 0x00800000u;
    const double mantissa = 2.0 * fraction; // 1 <= m < 2
    const auto bits = static_cast<std::uint32_t>(std::floor((mantissa - 1.0) * 8388608.0));
    return sign | (static_cast<std::uint32_t>(k + 127) << 23) | bits;
}

std::string RealText(std::uint32_t pattern)
{
    // Masking the sign bit lets both zeros print as zero.
    if ((pattern & 0x7FFFFFFFu) == 0)
        return "0.000000";
    if ((pattern & 0x7F800000u) == 0x7F800000u)
        return "NAN";
    char buffer[32];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, BitsToReal(pattern), std::chars_format::scientific, 6);
    std::string text(buffer, written.ptr);
    // to_chars writes a lowercase 'e'; the text shown uses 'E'.
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

int IntToBcd(std::int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04ld", static_cast<long>(value));
    int result = 0;
    // Only the first four characters count: 12345 prints as 1234 and gives 0x1234, and -5 prints
    // as -005 and gives 0x005.
    for (int i = 0; i < 4 && text[i] != '\0'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            result = (result << 4) | (text[i] - '0');
    }
    return result;
}

int BcdToInt(std::int32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%4lX", static_cast<unsigned long>(static_cast<std::uint32_t>(value)));
    const char* p = text;
    while (*p == ' ')
        ++p;
    int result = 0;
    // Example: 0x12A4 prints as 12A4, and reading stops at the A, giving 12.
    while (*p >= '0' && *p <= '9') {
        result = result * 10 + (*p - '0');
        ++p;
    }
    return result;
}

} // namespace quarel::engine
