// Pictures by name: each name has a size and the code that draws it. A picture is drawn the
// first time it is asked for and kept.
#pragma once

#include "platform/drawing/Dc.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/Image.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Draws a picture into a context over a white image of the registered size.
using PicturePainter = std::function<void(Dc& dc, int width, int height)>;

class PictureRegistry {
public:
    // False, and nothing registered, for an empty or taken name, a size outside what an Image
    // holds, or no painter.
    bool Register(std::string name, int width, int height, PicturePainter painter);

    bool Contains(std::string_view name) const;
    // The registered size; nothing for an unknown name.
    std::optional<Size> SizeOf(std::string_view name) const;
    // The drawn picture, drawn on the first call and the same image afterwards; nullptr for an
    // unknown name. The pointer stays valid as long as the registry.
    const Image* Find(std::string_view name);
    std::vector<std::string> Names() const;

private:
    struct Entry {
        int width = 0;
        int height = 0;
        PicturePainter painter;
        std::optional<Image> image;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace platform
