/*
 * Loads one picture file for the scene. The file is opened, checked for size and read whole here,
 * and CDIB does the decoding; every failure returns its outcome with a null picture.
 */
#include "morvane/window/FilePictureSource.h"

#include "morvane/render/CDIB.h"

#include <fstream>
#include <vector>

namespace morvane::window {

scene::PictureLoad FilePictureSource::Load(const std::string& path)
{
    using Outcome = scene::PictureLoad::Outcome;
    std::ifstream file(path, std::ios::binary);
    // An empty path answers CannotOpen, as a file that cannot be opened does, with no message.
    if (path.empty() || !file)
        return { Outcome::CannotOpen, nullptr, {} };
    // No picture file is larger than the bitmap reader takes: refused before it is read.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    // tellg gives -1 when the size cannot be found; that, and any size over CDIB's limit, is
    // refused before a buffer is made.
    if (size < 0 || static_cast<std::uint64_t>(size) > render::CDIB::MaxFileSize)
        return { Outcome::CannotRead, nullptr, render::CDIB::ReadErrorText };
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        return { Outcome::CannotRead, nullptr, render::CDIB::ReadErrorText };
    auto picture = std::make_shared<render::CDIB>();
    if (!picture->Read(bytes))
        return { Outcome::CannotRead, nullptr, picture->ErrorMessage() };
    return { Outcome::Loaded, std::move(picture), {} };
}

} // namespace morvane::window
