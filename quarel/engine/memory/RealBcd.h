#pragma once
// Conversions between reals and their 32-bit single-precision patterns, and between integers
// and four-digit BCD. Pure functions, shared with the data-block loader, the ladder viewer and
// the status table.

#include <cstdint>
#include <string>

namespace quarel::engine {

// The pattern as a double. Exponent field 0 is not treated as zero or subnormal and 255 not as
// infinity: every pattern but 0 is (1 + fraction) * 2^(E - 127) with its sign.
double BitsToReal(std::uint32_t pattern);

// The pattern of a double, the fraction cut toward zero. Zero and NaN give 0; magnitudes below
// 2^-126 give the smallest normal pattern; 2^128 and above give the infinity pattern.
std::uint32_t RealToBits(double value);

// The text the ladder and the status table show for a pattern: "0.000000" for a zero of either
// sign, "NAN" for the exponent field 255 (no number on the PLC), and for every other pattern the
// value BitsToReal gives as "%E" writes it in the "C" locale (one digit, a point, six decimals,
// "E", a sign and two or more exponent digits).
std::string RealText(std::uint32_t pattern);

// Four BCD digits of the value's "%04ld" text (a minus sign takes a digit's place).
int IntToBcd(std::int32_t value);

// The hexadecimal digits of the value read back as a decimal number, stopping at a digit A-F.
int BcdToInt(std::int32_t value);

} // namespace quarel::engine
