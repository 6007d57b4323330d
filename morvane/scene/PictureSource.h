#pragma once
// Where the scene gets user pictures from: a picture file read into a UserPicture. A file that
// is no picture comes back with the reader's own message about it, which the caller shows before
// the scene's ("No se puede abrir el archivo", "No se puede leer el archivo").

#include "morvane/scene/UserPicture.h"

#include <memory>
#include <string>
#include <vector>

namespace morvane::scene {

struct PictureLoad {
    enum class Outcome { Loaded, CannotOpen, CannotRead };
    Outcome Result = Outcome::CannotOpen;
    std::shared_ptr<UserPicture> Picture; // set only when loaded
    std::string ReaderMessage; // why the reader refused the file, or empty
};

class PictureSource {
public:
    virtual PictureLoad Load(const std::string& path) = 0;
    // The folders a file that could not be opened was looked for in, where its name alone does
    // not tell them; none by default.
    virtual std::vector<std::string> FoldersLookedIn(const std::string& path) { return {}; }

protected:
    ~PictureSource() = default;
};

} // namespace morvane::scene
