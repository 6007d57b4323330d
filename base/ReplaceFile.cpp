#include "base/ReplaceFile.h"

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows before it calls it a loop.
constexpr int MaxLinks = 40;
// The temporary name must fit where the old name fitted.
constexpr std::size_t MaxNameStem = 200;

// The file a path comes to once its links are followed (it may not exist yet); nothing for a
// loop of links or a link that cannot be read.
std::optional<fs::path> FollowLinks(fs::path path)
{
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A new file beside `target`, hidden, open for writing; -1 when the folder takes none.
int CreateBeside(const fs::path& target, fs::path& created)
{
    std::string stem = "." + target.filename().string();
    if (stem.size() > MaxNameStem)
        stem.resize(MaxNameStem);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Another process writing the same file picks other names: the process id is in them;
        // a name taken (a write beside this one, a file left by a crash) is passed over.
        created = target.parent_path()
            / (stem + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt));
        // 0666 less the umask, as any file the program creates.
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The folder's entry for the new name reaches the disk too; a folder that cannot be synced
// still holds the renamed file, so this is best effort.
void SyncFolder(const fs::path& file)
{
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool ReplaceFile(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        return false;
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target)
        return false;

    struct stat old { };
    const bool exists = ::stat(target->c_str(), &old) == 0;
    if (exists) {
        // A folder, a device or a file the user may not write is not replaced.
        if (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            return false;
    } else if (errno != ENOENT) {
        return false;
    }

    fs::path temporary;
    const int fd = CreateBeside(*target, temporary);
    if (fd < 0)
        return false;
    bool whole = true;
    if (exists) {
        // The owner may only be kept by a privileged user; the mode always is.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        whole = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    whole = whole && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    whole = ::close(fd) == 0 && whole;
    if (!whole || ::rename(temporary.c_str(), target->c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(*target);
    return true;
}

} // namespace base
