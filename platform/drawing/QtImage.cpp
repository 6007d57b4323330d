/*
 * Copies an Image into a QImage or QPixmap. Format_RGB32 holds each pixel as a 0xFFRRGGBB word,
 * the layout of Image::Words, so each row is copied word for word into its scan line.
 */
#include "platform/drawing/QtImage.h"

#include <algorithm>

namespace platform::internal {

QImage ToQImage(const Image& image)
{
    // An empty image gives a null QImage.
    if (image.IsEmpty())
        return {};
    QImage copy(image.Width(), image.Height(), QImage::Format_RGB32);
    const auto words = image.Words();
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(y) * image.Width(), image.Width(),
            reinterpret_cast<std::uint32_t*>(copy.scanLine(y)));
    return copy;
}

QPixmap ToPixmap(const Image& image)
{
    return QPixmap::fromImage(ToQImage(image));
}

} // namespace platform::internal
