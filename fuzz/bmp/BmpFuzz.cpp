// .bmp pictures of picture and custom elements: the file read as the scene reads it (size
// limit, the bitmap reader's checks and decoding), the picture drawn as the elements draw it
// (stretched, see-through, unstretched, as a bitmap of its own) and put through the archive form.
//
// Input: the file's bytes.

#include "fuzz/support/Check.h"
#include "fuzz/support/Toolkit.h"
#include "morvane/render/CDIB.h"
#include "morvane/window/FilePictureSource.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace morvane;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzing::StartToolkit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int fd = memfd_create("bmp", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

    window::FilePictureSource source;
    const scene::PictureLoad load = source.Load(path);
    if (load.Result != scene::PictureLoad::Outcome::Loaded) {
        // A refused file says why.
        FUZZ_CHECK(load.Result == scene::PictureLoad::Outcome::CannotRead && !load.ReaderMessage.empty());
        return 0;
    }
    const auto* picture = dynamic_cast<const render::CDIB*>(load.Picture.get());
    FUZZ_CHECK(picture && !picture->IsEmpty());
    FUZZ_CHECK(picture->Width() <= render::CDIB::MaxSide && picture->Height() <= render::CDIB::MaxSide);

    static platform::Image surface(48, 32);
    surface.Fill(platform::White);
    platform::Dc dc(surface);
    picture->Draw(dc, -5, 3, 40, 17);
    picture->Draw(dc, 2, 2, 3, 90);
    picture->DrawTransparent(dc, 7, -4, 30, 30);
    picture->DrawAt(dc, { 1, 1 });
    platform::Image bitmap;
    platform::Dc memory(surface);
    const platform::Size made = picture->MakeBitmap(memory, bitmap);
    FUZZ_CHECK(made.cx == picture->Width() && made.cy == picture->Height());

    // The archive form holds the file whole and reads back to the same picture.
    std::vector<std::uint8_t> archive;
    picture->Serialize(archive);
    render::CDIB again;
    std::size_t at = 0;
    FUZZ_CHECK(again.Deserialize(archive, at) && at == archive.size());
    FUZZ_CHECK(again.Width() == picture->Width() && again.Height() == picture->Height());
    return 0;
}
