#pragma once
// The address of the last bit of an element that takes several consecutive bits (selector
// switch, keypad, BCD switch, seven-segment display), counted from its first byte and bit.

namespace morvane::dialogs {

struct EndAddress {
    int Byte = 0;
    int Bit = 0;
    // Past byte 7 bit 7: more bits than the image has.
    bool Overflows() const { return Byte > 7; }
    bool operator==(const EndAddress&) const = default;
};

// The last of `count` bits from byte.bit; byte 0 bit 0 when there is none.
EndAddress LastBitOf(int byte, int bit, int count);

} // namespace morvane::dialogs
