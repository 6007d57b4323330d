#pragma once
// A 3 x 2 .bmp of 24 bits per pixel, built byte by byte: the picture fuzz targets hand out for
// any picture file a scene names.

#include <cstdint>
#include <vector>

namespace fuzzing {

inline std::vector<std::uint8_t> SmallBitmap()
{
    std::vector<std::uint8_t> file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const int rowBytes = 12; // 3 pixels of 3 bytes, padded to 4
    file.push_back('B');
    file.push_back('M');
    put(54 + 2 * rowBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4); // BITMAPINFOHEADER
    put(3, 4);
    put(2, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(2 * rowBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x)
            put(0x203040u * static_cast<std::uint32_t>(x + row + 1), 3);
        put(0, 3);
    }
    return file;
}

} // namespace fuzzing
