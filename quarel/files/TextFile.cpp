#include "quarel/files/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quarel::files {

std::optional<std::string> TextFile::ReadWhole(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    bool fits = true;
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
        if (got == 0)
            break;
        if (bytes.size() + got > MaxBytes) {
            fits = false;
            break;
        }
        bytes.append(buffer, got);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (!fits || failed)
        return std::nullopt;
    return bytes;
}

} // namespace quarel::files
