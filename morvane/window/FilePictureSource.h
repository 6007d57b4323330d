#pragma once
// User pictures from .bmp files. A file that cannot be opened answers CannotOpen; one that opens
// is read whole and decoded by the bitmap reader (CDIB), which refuses a file that is no picture
// it can show (too large to be one, short, with another signature, or inconsistent) with its own
// message.

#include "morvane/scene/PictureSource.h"

namespace morvane::window {

class FilePictureSource final : public scene::PictureSource {
public:
    scene::PictureLoad Load(const std::string& path) override;
};

} // namespace morvane::window
