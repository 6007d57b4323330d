#pragma once
// Strings by id. A command's string holds its status prompt and, after a line break, its
// tooltip: "Loads a program.\nLoad PLC". A string without a line break is all prompt and gives
// no tooltip.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class StringTable {
public:
    StringTable() = default;
    StringTable(std::initializer_list<std::pair<const int, std::string>> strings);

    // A later string with the same id replaces the earlier one.
    void Set(int id, std::string text);
    bool Contains(int id) const;
    // The whole string; empty for an unknown id.
    std::string Get(int id) const;
    // The text before the first line break (the whole string if it has none).
    std::string Prompt(int id) const;
    // The text after the first line break; empty when there is none.
    std::string Tooltip(int id) const;
    std::vector<int> Ids() const;

private:
    std::map<int, std::string> strings_;
};

} // namespace platform
