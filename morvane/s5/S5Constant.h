#pragma once
// The two-byte constants of L KT, L KZ and L KF, decoded alike for the listing and the
// interpreter.

#include <string>

namespace morvane::s5 {

// Three decimal digits from the low nibble of c1 and both nibbles of c2, each nibble written
// as a decimal number and the three read as one (a nibble above 9 stays as it is written).
int S5DigitValue(int c1, int c2);
std::string S5DigitText(int c1, int c2);
// L KT: time base in the high nibble of c1.
inline int S5TimeBase(int c1)
{
    return (c1 >> 4) & 0x0F;
}
// L KF: a signed 16-bit number, c1 high.
int S5FixedValue(int c1, int c2);

} // namespace morvane::s5
