// An owned picture in memory: what pictures are drawn into and what a memory device context
// draws on. Copyable and movable; no toolkit types.
#pragma once

#include "platform/drawing/Colour.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Image {
public:
    // Larger requests give an empty image rather than an allocation the machine cannot make.
    static constexpr int MaxSide = 32768;
    static constexpr long long MaxPixels = 1LL << 26;

    static constexpr bool IsValidSize(int width, int height)
    {
        return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide
            && static_cast<long long>(width) * height <= MaxPixels;
    }

    Image() = default;
    Image(int width, int height, Colour fill = White);

    // A 1-bit bitmap: every pixel is black (0) or white (1). Starts white.
    static Image Monochrome(int width, int height, bool set = true);
    // A colour image from a row-major buffer of width * height colours; empty when the sizes disagree.
    static Image FromPixels(int width, int height, std::span<const Colour> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    bool IsMonochrome() const { return monochrome_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // ClrInvalid outside the image.
    Colour Pixel(int x, int y) const;
    // Ignored outside the image; a monochrome image keeps the nearer of black and white.
    void SetPixel(int x, int y, Colour c);
    void Fill(Colour c);

    // Row-major colours, width * height of them.
    std::vector<Colour> ToPixels() const;

    // The pixel words as the platform's drawing code keeps them: 0xFFRRGGBB, row-major,
    // Width() words per row.
    std::span<std::uint32_t> Words() { return words_; }
    std::span<const std::uint32_t> Words() const { return words_; }

    friend bool operator==(const Image&, const Image&) = default;

    static constexpr std::uint32_t ToWord(Colour c)
    {
        return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    static constexpr Colour FromWord(std::uint32_t w)
    {
        return ((w >> 16) & 0xFFu) | (w & 0xFF00u) | ((w & 0xFFu) << 16);
    }

private:
    int width_ = 0;
    int height_ = 0;
    bool monochrome_ = false;
    std::vector<std::uint32_t> words_;
};

} // namespace platform
