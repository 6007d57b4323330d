/*
 * Keeps strings in an ordered map by id. Prompt and Tooltip split the text Get returns at its
 * first line break, and Ids lists the ids in ascending order.
 */
#include "platform/windows/StringTable.h"

namespace platform {

StringTable::StringTable(std::initializer_list<std::pair<const int, std::string>> strings)
    : strings_(strings)
{
}

void StringTable::Set(int id, std::string text)
{
    strings_[id] = std::move(text);
}

bool StringTable::Contains(int id) const
{
    return strings_.count(id) != 0;
}

std::string StringTable::Get(int id) const
{
    const auto it = strings_.find(id);
    return it == strings_.end() ? std::string() : it->second;
}

std::string StringTable::Prompt(int id) const
{
    const std::string text = Get(id);
    // With no line break, find gives npos and substr keeps the whole text. An unknown id gives an
    // empty prompt.
    return text.substr(0, text.find('\n'));
}

std::string StringTable::Tooltip(int id) const
{
    const std::string text = Get(id);
    const auto brk = text.find('\n');
    // Only the first break splits: for "A\nB\nC" the tooltip is "B\nC".
    return brk == std::string::npos ? std::string() : text.substr(brk + 1);
}

std::vector<int> StringTable::Ids() const
{
    std::vector<int> ids;
    ids.reserve(strings_.size());
    for (const auto& [id, text] : strings_)
        ids.push_back(id);
    return ids;
}

} // namespace platform
