#pragma once
// Numbers as the C library's printf shows them in the "C" locale, whatever locale the
// program runs in: the status table and the TD 200 always show a '.' as decimal point.

#include <cstdint>
#include <string>

namespace quarel::monitor {

// "%d" of any integer.
std::string DecimalText(long long value);
// "%0<digits>X" of the value taken as an unsigned 32-bit number.
std::string HexText(std::uint32_t value, int digits);
// "%.<precision>f".
std::string FixedText(double value, int precision);
// The text right-aligned in `width` characters (a longer text stays whole).
std::string PadLeft(std::string text, int width);

} // namespace quarel::monitor
