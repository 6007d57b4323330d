/*
 * Splits a program's filter string into pairs of description and patterns. Parse cuts the text at
 * each bar, takes the fields two at a time, and cuts each second field at semicolons, trimming
 * blanks from each pattern with Trim.
 */
#include "platform/dialogs/FileFilter.h"

#include <cctype>

namespace platform {

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::vector<FileFilter> FileFilter::Parse(std::string_view filter)
{
    std::vector<std::string_view> fields;
    // A trailing bar leaves an empty field and then ends the loop: "a|b||" gives the fields "a",
    // "b" and "".
    while (!filter.empty()) {
        const auto bar = filter.find('|');
        fields.push_back(filter.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        filter.remove_prefix(bar + 1);
    }
    std::vector<FileFilter> entries;
    // Only whole pairs are read, so a lone last field is ignored; with "a|b||" the empty third
    // field is never looked at.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        if (fields[i].empty())
            break; // the "||" that ends the list
        FileFilter entry;
        entry.description = std::string(fields[i]);
        std::string_view patterns = fields[i + 1];
        while (!patterns.empty()) {
            const auto semicolon = patterns.find(';');
            const std::string_view one = Trim(patterns.substr(0, semicolon));
            // Empty pieces such as the one in "*.a;;*.b" are skipped.
            if (!one.empty())
                entry.patterns.emplace_back(one);
            if (semicolon == std::string_view::npos)
                break;
            patterns.remove_prefix(semicolon + 1);
        }
        if (!entry.patterns.empty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace platform
