#pragma once
// Reading and writing configuration lines in files.

#include "quarel/files/ConfigurationLine.h"

#include <string>
#include <string_view>

namespace quarel::files {

class ConfigurationFile {
public:
    // Reads `count` characters (at most 151) into cells 0..count-1, one by one, without looking
    // for the end of the file: cells past it hold -1. False, with the cells unchanged, when the
    // file does not open.
    static bool Read(const std::string& path, int count, ConfigurationCells& cells);

    // Writes the line at the start of the file. An existing file is not cut short: a longer old
    // line keeps its tail. False, with the old file as it was, when the file cannot be read or
    // written or the write fails part way.
    static bool Write(const std::string& path, std::string_view line);
};

} // namespace quarel::files
