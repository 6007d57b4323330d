/*
 * Appends trace lines to the file that WB_TRACE names. The file is opened once and stays open;
 * when the variable is missing or empty, every call does nothing.
 */
#include "platform/services/Trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

std::FILE* File()
{
    // Opened once, on first use, for the program's life.
    static std::FILE* const file = [] {
        const char* path = std::getenv("WB_TRACE");
        // An empty variable counts as unset. Mode "a" appends, so each run adds its lines after
        // those already in the file.
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

} // namespace

bool Trace::Enabled()
{
    return File() != nullptr;
}

void Trace::Line(std::string_view kind, std::string_view details)
{
    std::FILE* file = File();
    if (!file)
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    std::string line = std::to_string(now);
    line += ' ';
    line += kind;
    line += ' ';
    line += details;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file);
    // Each line is flushed at once, so a test reading the file sees it as soon as it is written
    // rather than when a buffer fills.
    std::fflush(file);
}

} // namespace platform
