#include "quarel/files/ConfigurationFile.h"

#include "base/ReplaceFile.h"
#include "quarel/files/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace quarel::files {

bool ConfigurationFile::Read(const std::string& path, int count, ConfigurationCells& cells)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return false;
    for (int k = 0; k < count && k < static_cast<int>(cells.size()); ++k)
        cells[static_cast<std::size_t>(k)] = std::fgetc(file);
    std::fclose(file);
    return true;
}

bool ConfigurationFile::Write(const std::string& path, std::string_view line)
{
    // The line goes over the start of an existing file, whose longer tail stays; the whole then
    // takes the old file's place, so a write that fails leaves the old file as it was.
    std::string bytes(line);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        const std::optional<std::string> old = TextFile::ReadWhole(path);
        if (!old)
            return false;
        if (old->size() > bytes.size())
            bytes.append(*old, bytes.size());
    }
    return base::ReplaceFile(path, bytes);
}

} // namespace quarel::files
