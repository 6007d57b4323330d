#include "morvane/s5/S5Constant.h"

#include <cstdint>

namespace morvane::s5 {

std::string S5DigitText(int c1, int c2)
{
    return std::to_string(c1 & 0x0F) + std::to_string((c2 >> 4) & 0x0F) + std::to_string(c2 & 0x0F);
}

int S5DigitValue(int c1, int c2)
{
    int value = c1 & 0x0F;
    for (int digit : { (c2 >> 4) & 0x0F, c2 & 0x0F }) {
        value = value * (digit > 9 ? 100 : 10) + digit;
    }
    return value;
}

int S5FixedValue(int c1, int c2)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(((c1 & 0xFF) << 8) | (c2 & 0xFF)));
}

} // namespace morvane::s5
