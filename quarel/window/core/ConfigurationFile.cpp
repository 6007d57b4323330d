/*
 * Reads a configuration file one character per cell, and writes one line of text to a file,
 * reporting any failure as false.
 */
#include "quarel/window/core/ConfigurationFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quarel::window {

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
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    std::FILE* file = std::fopen(path.c_str(), exists ? "r+" : "w");
    if (!file)
        return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    const bool closed = std::fclose(file) == 0;
    // fclose flushes the buffer, so a failed close also counts as a failed write.
    return written && closed;
}

} // namespace quarel::window
