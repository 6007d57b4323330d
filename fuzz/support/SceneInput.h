#pragma once
// A fuzz input read as the Open command reads a scene file: the scene cleared, the bytes
// written to a memory file and read from its path. A file that names a picture ending in
// ".bmp" gets a small picture; "bad.bmp" one that does not read; any other name does not open.

#include "fuzz/support/SmallBitmap.h"
#include "morvane/render/CDIB.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/window/SceneFileReading.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace fuzzing {

class FakePictures : public morvane::scene::PictureSource {
public:
    morvane::scene::PictureLoad Load(const std::string& path) override
    {
        using Outcome = morvane::scene::PictureLoad::Outcome;
        if (path.ends_with("bad.bmp"))
            return { Outcome::CannotRead, nullptr, morvane::render::CDIB::ReadErrorText };
        if (!path.ends_with(".bmp"))
            return { Outcome::CannotOpen, nullptr, {} };
        auto picture = std::make_shared<morvane::render::CDIB>();
        if (!picture->Read(SmallBitmap()))
            std::abort();
        return { Outcome::Loaded, std::move(picture), {} };
    }
};

class QuietMessages : public morvane::scene::MessageSink {
public:
    void Message(std::string_view) override { }
};

inline morvane::window::SceneFileRead ReadScene(
    morvane::scene::MorvaneState& state, const std::uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("scene", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    FakePictures pictures;
    QuietMessages messages;
    morvane::scene::ClearScene(state, 50);
    return morvane::window::ReadSceneFile(state, path, pictures, messages);
}

} // namespace fuzzing
