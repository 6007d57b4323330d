#include "morvane/window/SceneFileReading.h"

#include "morvane/scene/SceneFile.h"
#include "morvane/scene/SceneLoader.h"
#include "platform/services/CodePage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace morvane::window {

namespace {

namespace fs = std::filesystem;

// A hundred records take a few hundred kilobytes at most; nothing past this is read.
constexpr std::size_t MaximumSceneBytes = 16 << 20;

// A picture not found where its name leads from the current folder is looked for beside the scene
// file: by the same name when it is relative, by its file name when it is a full path. One found
// in neither gives the folders it was looked for in.
class BesideTheScene final : public scene::PictureSource {
public:
    BesideTheScene(scene::PictureSource& pictures, const std::string& scenePath)
        : pictures_(pictures)
        , folder_(fs::absolute(fs::path(scenePath), error_).parent_path())
    {
    }

    scene::PictureLoad Load(const std::string& name) override
    {
        scene::PictureLoad load;
        for (const fs::path& place : Places(name)) {
            load = pictures_.Load(place.string());
            if (load.Result != scene::PictureLoad::Outcome::CannotOpen)
                break;
        }
        return load;
    }

    std::vector<std::string> FoldersLookedIn(const std::string& name) override
    {
        std::vector<std::string> folders;
        for (const fs::path& place : Places(name)) {
            std::error_code error;
            const fs::path full = fs::absolute(place, error).lexically_normal();
            if (!name.empty() && !error)
                folders.push_back(full.parent_path().string());
        }
        return folders;
    }

private:
    // The name as it is, from the current folder, then beside the scene when that is another file.
    std::vector<fs::path> Places(const std::string& name) const
    {
        const fs::path named(name);
        if (name.empty() || error_)
            return { named };
        const fs::path beside
            = (folder_ / (named.is_absolute() ? named.filename() : named)).lexically_normal();
        std::error_code error;
        if (beside == fs::absolute(named, error).lexically_normal())
            return { named };
        return { named, beside };
    }

    scene::PictureSource& pictures_;
    std::error_code error_;
    fs::path folder_;
};

} // namespace

std::string_view SceneFileReadMessage(SceneFileRead read)
{
    switch (read) {
    case SceneFileRead::Read:
        return {};
    case SceneFileRead::Incomplete:
    case SceneFileRead::CutInHeader:
        return IncompleteSceneText;
    case SceneFileRead::TooManyElements:
        return TooManyElementsText;
    case SceneFileRead::CannotOpen:
        return CannotOpenSceneText;
    case SceneFileRead::NotASceneFile:
        break;
    }
    return NotASceneFileText;
}

SceneFileRead ReadSceneFile(scene::MorvaneState& state, const std::string& path,
    scene::PictureSource& pictures, scene::MessageSink& messages)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return SceneFileRead::CannotOpen;
    file.seekg(0, std::ios::end);
    const std::streamoff size = std::max<std::streamoff>(file.tellg(), 0);
    file.seekg(0, std::ios::beg);
    std::string bytes(static_cast<std::size_t>(std::min<std::streamoff>(size, MaximumSceneBytes)), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    file.close();

    // Files written elsewhere may be in the program's old code page; ours are UTF-8.
    const std::string text = platform::TextFromOutside(bytes, platform::CodePage::Windows1250);
    BesideTheScene found(pictures, path);
    scene::SceneText scene;
    using Result = scene::SceneFile::ReadResult;
    switch (scene::SceneFile::Read(text, scene)) {
    case Result::NotASceneFile:
        return SceneFileRead::NotASceneFile;
    case Result::CutInHeader:
        return SceneFileRead::CutInHeader;
    case Result::Incomplete:
        scene::LoadScene(state, scene, found, messages);
        return SceneFileRead::Incomplete;
    case Result::TooManyRecords:
        scene::LoadScene(state, scene, found, messages);
        return SceneFileRead::TooManyElements;
    case Result::Read:
        break;
    }
    scene::LoadScene(state, scene, found, messages);
    return SceneFileRead::Read;
}

} // namespace morvane::window
