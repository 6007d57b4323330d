#pragma once
// A PLC bit image of the plant: one int (0 or 1) per bit, bytes 0 to 127, bits 0 to 7. Entries
// outside read 0 and are never written, so element columns from a scene file can index it as
// they are.

#include <array>

namespace morvane::scene {

class BitImage {
public:
    static constexpr int ByteCount = 128;

    static constexpr bool Holds(int byte, int bit)
    {
        return byte >= 0 && byte < ByteCount && bit >= 0 && bit < 8;
    }

    int Get(int byte, int bit) const { return Holds(byte, bit) ? bits_[byte][bit] : 0; }
    void Set(int byte, int bit, int value)
    {
        if (Holds(byte, bit))
            bits_[byte][bit] = value;
    }

    // The bit `offset` places after byte.bit, counting bit 7 on to bit 0 of the next byte. A
    // start outside the image gives a place outside it.
    static constexpr void Step(int& byte, int& bit, int offset)
    {
        if (byte < 0 || byte >= ByteCount || bit < 0 || bit > 7 || offset < 0) {
            byte = -1;
            return;
        }
        const long long at = static_cast<long long>(byte) * 8 + bit + offset;
        byte = at >= 0 && at < static_cast<long long>(ByteCount) * 8 ? static_cast<int>(at / 8) : -1;
        bit = static_cast<int>(at % 8 + 8) % 8;
    }
    int GetAfter(int byte, int bit, int offset) const
    {
        Step(byte, bit, offset);
        return Get(byte, bit);
    }
    void SetAfter(int byte, int bit, int offset, int value)
    {
        Step(byte, bit, offset);
        Set(byte, bit, value);
    }

    // The byte packed from a row: a bit counts when its entry is exactly 1.
    int Pack(int byte) const
    {
        int value = 0;
        for (int b = 0; b < 8; ++b)
            if (Get(byte, b) == 1)
                value |= 1 << b;
        return value;
    }
    // A row from the low eight bits of a value.
    void Unpack(int byte, int value)
    {
        for (int b = 0; b < 8; ++b)
            Set(byte, b, (value >> b) & 1);
    }

    void ClearBytes(int first, int count)
    {
        for (int byte = first; byte < first + count; ++byte)
            Unpack(byte, 0);
    }
    void Clear() { ClearBytes(0, ByteCount); }

    bool operator==(const BitImage&) const = default;

private:
    std::array<std::array<int, 8>, ByteCount> bits_ {};
};

} // namespace morvane::scene
