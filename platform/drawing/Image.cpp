/*
 * Keeps an image as a row-major vector of words made by ToWord and read back by FromWord. A size
 * that IsValidSize refuses leaves the image empty, and a monochrome image snaps each written
 * colour with NearestMono.
 */
#include "platform/drawing/Image.h"

#include <algorithm>

namespace platform {

Image::Image(int width, int height, Colour fill)
{
    if (!IsValidSize(width, height))
        return;
    width_ = width;
    height_ = height;
    words_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ToWord(fill));
}

Image Image::Monochrome(int width, int height, bool set)
{
    Image image(width, height, set ? White : Black);
    // An empty image is never marked monochrome.
    image.monochrome_ = !image.IsEmpty();
    return image;
}

Image Image::FromPixels(int width, int height, std::span<const Colour> pixels)
{
    // The pixel count must equal width * height exactly, or the result is empty.
    if (!IsValidSize(width, height)
        || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    Image image(width, height);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        image.words_[i] = ToWord(pixels[i]);
    return image;
}

Colour Image::Pixel(int x, int y) const
{
    // Reading outside the image gives ClrInvalid; writing there is ignored.
    if (!Contains(x, y))
        return ClrInvalid;
    return FromWord(words_[static_cast<std::size_t>(y) * width_ + x]);
}

void Image::SetPixel(int x, int y, Colour c)
{
    if (!Contains(x, y))
        return;
    words_[static_cast<std::size_t>(y) * width_ + x] = ToWord(monochrome_ ? NearestMono(c) : c);
}

void Image::Fill(Colour c)
{
    std::fill(words_.begin(), words_.end(), ToWord(monochrome_ ? NearestMono(c) : c));
}

std::vector<Colour> Image::ToPixels() const
{
    std::vector<Colour> pixels(words_.size());
    for (std::size_t i = 0; i < words_.size(); ++i)
        pixels[i] = FromWord(words_[i]);
    return pixels;
}

} // namespace platform
