#pragma once
// The picture files the picture dialogs open for the view (PictureFile): the first picture of a
// custom element or of a photo, and a custom element's second. A dialog opens a file when the
// user chooses it, or at OK when its field names a file not opened in this run (the reopen
// flags); the view reads the open files into PictureStore after OK and closes them. A file is
// kept as the full path it was opened by, so that choosing the second picture in another folder
// (which changes the current directory) does not lose the first.
//
// A picture the edited element shows already needs no file: the view names it in Held before the
// dialog runs, a field that still names it at OK opens nothing, and the view keeps that picture.
// Every file dialog moves the current directory, so the picture's name alone may no longer lead
// to its file.

#include <array>
#include <optional>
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
    // The names of the edited element's pictures that the scene holds (the first, the second);
    // nothing for one it does not hold, and for both outside an edit.
    std::array<std::optional<std::string>, 2> Held;

    // Whether picture `which` named `name` is one the edited element shows already.
    bool IsHeld(int which, const std::string& name) const
    {
        const std::optional<std::string>& held = Held[which == 0 ? 0 : 1];
        return held && *held == name;
    }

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
