#pragma once
// One int (0 or 1) per bit, by byte and bit. Entries outside the image read 0 and are never
// written.

#include <array>

namespace quarel::engine {

template <int Rows> class BitImage {
public:
    static constexpr int RowCount = Rows;

    static bool Holds(int byte, int bit) { return byte >= 0 && byte < Rows && bit >= 0 && bit < 8; }

    int Get(int byte, int bit) const { return Holds(byte, bit) ? bits_[byte][bit] : 0; }

    void Set(int byte, int bit, int value)
    {
        if (Holds(byte, bit))
            bits_[byte][bit] = value;
    }

    // The byte packed from a row: an entry counts when it equals 1.
    int Pack(int byte) const
    {
        if (byte < 0 || byte >= Rows)
            return 0;
        int value = 0;
        for (int x = 0; x < 8; ++x)
            value |= (bits_[byte][x] == 1 ? 1 : 0) << x;
        return value;
    }

    // Sets a row from the bits of a byte.
    void Explode(int byte, int value)
    {
        if (byte < 0 || byte >= Rows)
            return;
        for (int x = 0; x < 8; ++x)
            bits_[byte][x] = (value >> x) & 1;
    }

    // A row copied entry for entry from another image of the same size.
    void CopyRow(const BitImage& from, int byte)
    {
        if (byte >= 0 && byte < Rows)
            bits_[byte] = from.bits_[byte];
    }

    bool operator==(const BitImage&) const = default;

    void ClearRows(int first, int count)
    {
        for (int b = first; b < first + count; ++b)
            Explode(b, 0);
    }

private:
    std::array<std::array<int, 8>, Rows> bits_ {};
};

} // namespace quarel::engine
