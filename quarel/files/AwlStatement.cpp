#include "quarel/files/AwlStatement.h"

#include "quarel/engine/decode/InstructionChain.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarel::files {

namespace {

using engine::Family;

struct Mnemonics {
    std::vector<std::string_view> Plain;
    std::vector<std::string_view> CompareHeads; // "LDB", "AW" ...: a relation follows
    std::vector<std::string_view> Declarations; // "VAR_INPUT" ... "END_VAR"
};

// The words of the chain's table; they name the chain's own static texts.
Mnemonics ReadChain()
{
    Mnemonics m;
    for (const engine::ChainPlace& place : engine::InstructionChain::Places()) {
        std::string_view list(place.Mnemonics);
        while (!list.empty()) {
            const std::size_t end = std::min(list.find(' '), list.size());
            if (end != 0)
                (place.Id == Family::CompareContacts       ? m.CompareHeads
                        : place.Id == Family::Declarations ? m.Declarations
                                                           : m.Plain)
                    .push_back(list.substr(0, end));
            list.remove_prefix(std::min(end + 1, list.size()));
        }
    }
    return m;
}

bool Contains(const std::vector<std::string_view>& words, std::string_view word)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsCompareContact(const std::vector<std::string_view>& heads, std::string_view word)
{
    static constexpr std::array<std::string_view, 6> Relations { "=", "<>", ">=", "<=", ">", "<" };
    for (std::string_view head : heads)
        if (word.starts_with(head)
            && std::find(Relations.begin(), Relations.end(), word.substr(head.size())) != Relations.end())
            return true;
    return false;
}

// The lines that frame a program's instructions: block headers and ends, titles and networks.
bool IsFrameWord(std::string_view word)
{
    static constexpr std::array<std::string_view, 9> Words { "ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK",
        "INTERRUPT_BLOCK", "DATA_BLOCK", "SUBROUTINE", "BEGIN", "NETWORK", "Network", "TITLE" };
    return word.starts_with("TITLE=") || word.starts_with("END_")
        || std::find(Words.begin(), Words.end(), word) != Words.end();
}

} // namespace

bool AwlStatement::IsInstruction(std::string_view line)
{
    static const Mnemonics known = ReadChain();
    std::string_view word = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    // "ORGANIZATION_BLOCK, OB1", "Network, 1": a comma may close the word.
    if (word.ends_with(','))
        word.remove_suffix(1);
    if (word.empty() || IsFrameWord(word) || Contains(known.Declarations, word))
        return false;
    return Contains(known.Plain, word) || IsCompareContact(known.CompareHeads, word);
}

bool AwlStatement::IsDataBlockHeader(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start).starts_with("DATA_BLOCK");
}

} // namespace quarel::files
