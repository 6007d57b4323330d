#pragma once
// The picture files the picture dialogs open for the view (PictureFile): the first picture of a
// custom element or of a photo, and a custom element's second. A dialog opens a file when the
// user chooses it, or at OK when its field names a file not opened in this run (the reopen
// flags); the view reads the open files into PictureStore after OK and closes them. A file is
// kept as the full path it was opened by, so that choosing the second picture in another folder
// (which changes the current directory) does not lose the first.

#include <array>
#include <string>

namespace morvane::scene {

struct PictureFile {
    std::string Path;
    bool Open = false;
};

struct PictureFiles {
    std::array<PictureFile, 2> File;
    // 1: the custom element's field (bit-0 picture, bit-1 picture) must be opened at OK.
    std::array<int, 2> CustomPictureReopen {};
    // The same for the photo's one picture.
    int PhotoPictureReopen = 0;

    // Where picture `which` (0 or 1) is read from: the open file, or `name` as the element stores it.
    const std::string& PathOf(int which, const std::string& name) const
    {
        const PictureFile& file = File[which == 0 ? 0 : 1];
        return file.Open ? file.Path : name;
    }
    void CloseAll()
    {
        for (PictureFile& file : File)
            file = {};
    }
};

} // namespace morvane::scene
