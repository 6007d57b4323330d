#include "morvane/window/FilePictureSource.h"

#include <fstream>

namespace morvane::window {

scene::PictureLoad FilePictureSource::Load(const std::string& path)
{
    using Outcome = scene::PictureLoad::Outcome;
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file)
        return { Outcome::CannotOpen, nullptr };
    // No picture file is larger than the bitmap reader accepts.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0 || size > MaximumBytes)
        return { Outcome::CannotRead, nullptr };
    auto picture = std::make_shared<FileBytes>();
    picture->Bytes.resize(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(picture->Bytes.data()), size))
        return { Outcome::CannotRead, nullptr };
    return { Outcome::Loaded, std::move(picture) };
}

} // namespace morvane::window
