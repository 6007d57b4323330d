#pragma once
// Whole files read as bytes, for the program and data block readers.

#include <cstddef>
#include <optional>
#include <string>

namespace quarel::files {

class TextFile {
public:
    // No program or data block file comes near this; a larger file is refused like one that
    // does not open, rather than filling the memory.
    static constexpr std::size_t MaxBytes = 64u << 20;

    // The file's bytes; nothing when it does not open, is a folder or is larger than MaxBytes.
    static std::optional<std::string> ReadWhole(const std::string& path);
};

} // namespace quarel::files
