#pragma once
// One entry of a file dialog's filter string as the programs write it:
// "Text (*.txt)|*.txt|All files (*.*)|*.*||" gives ("Text (*.txt)", {"*.txt"}) and
// ("All files (*.*)", {"*.*"}). Patterns of one entry are separated by ";".

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;
    std::vector<std::string> patterns;

    // Pairs of description and patterns up to the "||" end (or the end of the text); a
    // description without patterns is dropped.
    static std::vector<FileFilter> Parse(std::string_view filter);
};

} // namespace platform
