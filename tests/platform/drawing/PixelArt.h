// Small images as rows of characters, so that a test shows the pixels it expects.
#pragma once

#include "platform/drawing/Colour.h"
#include "platform/drawing/Image.h"

#include <map>
#include <string>
#include <vector>

namespace testing_art {

using Palette = std::map<char, platform::Colour>;

// Each colour has exactly one key, so ArtOf reads back the same character that ImageFromArt was
// given.
inline const Palette& DefaultPalette()
{
    static const Palette palette {
        { '.', platform::White },
        { '#', platform::Black },
        { 'r', platform::Rgb(255, 0, 0) },
        { 'g', platform::Rgb(0, 255, 0) },
        { 'b', platform::Rgb(0, 0, 255) },
        { 'y', platform::Rgb(255, 255, 0) },
        { '-', platform::Rgb(128, 128, 128) },
    };
    return palette;
}

// Width comes from the first row, and every row is read to that width. A character missing from
// the palette makes palette.at throw std::out_of_range. No rows give a 0 x 0 image, which Image
// treats as empty.
inline platform::Image ImageFromArt(
    const std::vector<std::string>& rows, const Palette& palette = DefaultPalette())
{
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    platform::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, palette.at(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    return image;
}

// Colours not in the palette show as '?'.
inline std::vector<std::string> ArtOf(const platform::Image& image, const Palette& palette = DefaultPalette())
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.Height(); ++y) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x) {
            char c = '?';
            // Every entry is checked, so if two keys share a colour, the last key in std::map
            // order wins.
            for (const auto& [key, colour] : palette)
                if (colour == image.Pixel(x, y))
                    c = key;
            row.push_back(c);
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace testing_art
