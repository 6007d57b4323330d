#include "morvane/window/FilePictureSource.h"

#include <fstream>
#include <iterator>

namespace morvane::window {

scene::PictureLoad FilePictureSource::Load(const std::string& path)
{
    using Outcome = scene::PictureLoad::Outcome;
    std::ifstream file(path, std::ios::binary);
    if (path.empty() || !file)
        return { Outcome::CannotOpen, nullptr };
    auto picture = std::make_shared<FileBytes>();
    picture->Bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad())
        return { Outcome::CannotRead, nullptr };
    return { Outcome::Loaded, std::move(picture) };
}

} // namespace morvane::window
