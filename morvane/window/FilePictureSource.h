#pragma once
// User pictures from picture files. A file that cannot be opened answers CannotOpen; one that
// opens is read whole into a picture holding its bytes. The bitmap reader (CDIB) decodes them
// and refuses bad files with its own messages.

#include "morvane/scene/PictureSource.h"

#include <cstdint>
#include <ios>
#include <vector>

namespace morvane::window {

class FilePictureSource final : public scene::PictureSource {
public:
    static constexpr std::streamoff MaximumBytes = 64LL << 20;

    // A picture file's contents, as read.
    struct FileBytes : scene::UserPicture {
        std::vector<std::uint8_t> Bytes;
    };

    scene::PictureLoad Load(const std::string& path) override;
};

} // namespace morvane::window
